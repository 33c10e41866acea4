export * from './types';
export * from './data';
export { deepFreeze } from './deep-freeze';
