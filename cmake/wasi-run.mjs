// Runs a WebAssembly program under node's WASI, as the tests run a native
// program, for the tests and the document test:
//
//   node --no-warnings --experimental-wasi-unstable-preview1 cmake/wasi-run.mjs PROGRAM.wasm [ARG...]
//
// The program gets its arguments (PROGRAM.wasm first, as argv[0]) and the
// process's standard input, output and error, and nothing else: no
// environment and no folder.  Its exit status is the process's.
import { readFile } from "node:fs/promises";
import process from "node:process";
import { WASI } from "node:wasi";

const args = process.argv.slice(2);
// returnOnExit: the program's proc_exit ends its run, not node's, so that
// node leaves with the status as it leaves any script.
const wasi = new WASI({ version: "preview1", args, env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(args[0]));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance) ?? 0;
