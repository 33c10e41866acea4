// The JSX runtime as plain module bindings, so each element is built by a short call
// instead of `(0, runtime.jsx)(…)`, a few kilobytes over the whole console.
import runtime from 'react/jsx-runtime';

export const { jsx, jsxs, Fragment } = runtime;
