export { Modal } from './modal';
export { applyScaling, scalingChoices, showScaling, storedScaling, type Scaling } from './scaling';
