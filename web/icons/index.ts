export { Icon, type IconProps } from './icon';
export { iconSet, type IconKey, type IconDef, type IconShape } from './icon-set';
