// Run in the console by bench/section-switch.sh (as the body of an async function): walks
// every section of the rail ROUNDS times, in rail order, clicking each rail item and
// timing from the click until the new view has been painted (the task after the next
// frame's callbacks, when the engine has drawn it). Posts one line per section:
//   section=<key> switch_ms=<t t ...> react_ms=<...> style_layout_ms=<...>
// react: the click until React's commit (its microtask) is done; style_layout: forced
// style and layout of the new view after that; the rest of switch_ms is the paint.
/* global injectedCss -- defined before this file by the script: a style sheet added to the document first */
const rounds = Number('@ROUNDS@');
if (injectedCss) document.head.append(Object.assign(document.createElement('style'), { textContent: injectedCss }));
const post = (line) => window.webkit.messageHandlers.rookvaleProbe.postMessage(line);
const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
const items = [...document.querySelectorAll('.rail-item[data-section]')];
const times = new Map(items.map((item) => [item.dataset.section, { total: [], react: [], layout: [] }]));
// Every click a real switch: the walk starts after the section shown.
if (items[0].getAttribute('aria-current') === 'true') items.push(items.shift());
await new Promise((resolve) => setTimeout(resolve, 1000));
for (let round = 0; round < rounds; round++) {
  for (const item of items) {
    const t = times.get(item.dataset.section);
    const start = performance.now();
    item.click();
    await Promise.resolve();
    if (item.getAttribute('aria-current') !== 'true')
      throw new Error(`${item.dataset.section}: no commit in the click's microtask`);
    const committed = performance.now();
    document.body.getBoundingClientRect();
    const laidOut = performance.now();
    await painted();
    const end = performance.now();
    t.total.push(end - start);
    t.react.push(committed - start);
    t.layout.push(laidOut - committed);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
const line = (list) => list.map((v) => v.toFixed(1)).join(' ');
for (const [key, t] of times) {
  post(`section=${key} switch_ms=${line(t.total)} react_ms=${line(t.react)} style_layout_ms=${line(t.layout)}`);
}
return items.length;
