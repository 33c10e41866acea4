export { Icon } from './icon';
export { type IconKey } from './icon-set';
