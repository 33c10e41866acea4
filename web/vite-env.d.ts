/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_RENDEZVOUS_HOST?: string;
  readonly VITE_SUPPORT_PORTAL_HOST?: string;
  readonly VITE_SIEM_INGEST_HOST?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
