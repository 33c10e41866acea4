import { postScript as post } from '../api';
import type { ScriptBody } from './toolbox-table';

/** Sends one tool to one endpoint. */
export type ScriptPost = (machineId: string, body: ScriptBody) => Promise<unknown>;

/** The script request as the client declares it. */
export const postScript: ScriptPost = post;
