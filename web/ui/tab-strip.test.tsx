import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { rovingTarget } from './roving-focus';
import { TabPanel, TabStrip } from './tab-strip';

type Key = 'one' | 'two' | 'three';
const tabs = [
  { key: 'one', label: 'One' },
  { key: 'two', label: 'Two' },
  { key: 'three', label: 'Three' },
] as const;

function Strip(): JSX.Element {
  const [tab, setTab] = useState<Key>('one');
  return (
    <>
      <TabStrip label="Parts" tabs={tabs} value={tab} onChange={setTab} idPrefix="parts" />
      <TabPanel idPrefix="parts" tab={tab}>
        panel {tab}
      </TabPanel>
    </>
  );
}

describe('rovingTarget', () => {
  it.each<[string, number, 'horizontal' | 'vertical', number | null]>([
    ['ArrowRight', 0, 'horizontal', 1],
    ['ArrowRight', 2, 'horizontal', 0],
    ['ArrowLeft', 0, 'horizontal', 2],
    ['ArrowDown', 1, 'horizontal', null],
    ['ArrowDown', 1, 'vertical', 2],
    ['ArrowUp', 0, 'vertical', 2],
    ['Home', 2, 'vertical', 0],
    ['End', 0, 'horizontal', 2],
    ['a', 0, 'horizontal', null],
  ])('%s from %s (%s) goes to %s', (key, index, orientation, expected) => {
    expect(rovingTarget(key, index, 3, orientation)).toBe(expected);
  });
});

describe('TabStrip', () => {
  it('keeps only the selected tab in the Tab order and names the panel after it', () => {
    render(<Strip />);
    const [one, two] = screen.getAllByRole('tab');
    expect(one).toHaveAttribute('aria-selected', 'true');
    expect(one).toHaveAttribute('tabindex', '0');
    expect(two).toHaveAttribute('tabindex', '-1');
    expect(screen.getByRole('tabpanel', { name: 'One' })).toHaveTextContent('panel one');
  });

  it('moves focus and selection with the arrow keys, Home and End', async () => {
    const user = userEvent.setup();
    render(<Strip />);
    await user.tab();
    expect(screen.getByRole('tab', { name: 'One' })).toHaveFocus();
    await user.keyboard('{ArrowRight}');
    expect(screen.getByRole('tab', { name: 'Two' })).toHaveFocus();
    expect(screen.getByRole('tab', { name: 'Two' })).toHaveAttribute('aria-selected', 'true');
    await user.keyboard('{End}');
    expect(screen.getByRole('tabpanel')).toHaveTextContent('panel three');
    await user.keyboard('{ArrowRight}');
    expect(screen.getByRole('tab', { name: 'One' })).toHaveFocus();
    await user.keyboard('{ArrowLeft}{Home}');
    expect(screen.getByRole('tabpanel', { name: 'One' })).toBeInTheDocument();
  });
});
