// React's hooks as plain module bindings for the console's own code. React ships as
// CommonJS, so each named import would otherwise be called as `(0, React.useState)(…)`.
import React from 'react';

export const {
  Component,
  Fragment,
  createElement,
  createContext,
  memo,
  useCallback,
  useContext,
  useEffect,
  useId,
  useLayoutEffect,
  useMemo,
  useReducer,
  useRef,
  useState,
  useSyncExternalStore,
} = React;
export default React;
