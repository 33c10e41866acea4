import { useCallback, useState } from 'react';

/** A request's hold on a list view's banner: its text ('' for none), or null while the list's load holds it. */
export interface RequestBanner {
  banner: string | null;
  /** Hands the banner back to the list's load. */
  releaseBanner: () => void;
}

/** A banner a request takes with its own text (`takeBanner('')` only clears the load's). */
export function useRequestBanner(): RequestBanner & { takeBanner: (text: string) => void } {
  const [banner, setBanner] = useState<string | null>(null);
  const releaseBanner = useCallback(() => setBanner(null), []);
  return { banner, takeBanner: setBanner, releaseBanner };
}

export interface BannerHandOff {
  /** The banner to show: the request's while it holds it, the load's otherwise. */
  banner: string;
  /** Loads the list again and hands the banner back to the load. */
  refresh: () => void;
}

/**
 * The one banner rule of the views: a list view shows one banner. A request (a session, a
 * tool run) takes it; the list's load takes it back when the technician refreshes, or when
 * a newer load fails.
 */
export function useBannerHandOff(seed: { error: string; refresh: () => void }, request: RequestBanner): BannerHandOff {
  const [seenLoadError, setSeenLoadError] = useState(seed.error);
  if (seed.error !== seenLoadError) {
    setSeenLoadError(seed.error);
    if (seed.error !== '') request.releaseBanner();
  }
  const { refresh: reload } = seed;
  const { releaseBanner } = request;
  const refresh = useCallback((): void => {
    releaseBanner();
    reload();
  }, [reload, releaseBanner]);
  return { banner: request.banner ?? seed.error, refresh };
}
