import { useEffect, useState } from 'react';

/**
 * The current time in ms since 1970, read when the component mounts and again every
 * `everyMs`, so that what is derived from it during render (ages, expiry) stays honest
 * while the view is open, and follows a test's fake clock.
 */
export function useNow(everyMs = 60_000): number {
  const [now, setNow] = useState(Date.now);
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), everyMs);
    return () => clearInterval(timer);
  }, [everyMs]);
  return now;
}
