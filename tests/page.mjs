// Opens the page from file:// in headless Chromium and tells what it shows,
// in the program's own terms, so that the suite checks it as it checks a
// run of the program:
//
//   node tests/page.mjs [--full | --bits | --no-wasm] CHROMIUM PAGE
//
// (none)     the page's run: what it shows the program wrote to standard
//            output (#output) goes to stdout, what it wrote to standard error
//            (#error) to stderr, and the status it shows is the exit status
// --full     the same, for the run whose every write to stdout fails with
//            ENOSPC (the page opened at #full)
// --bits     each table of bits, one line for each row: the printed line,
//            the row's expression and its bits, separated by tabs
// --no-wasm  in a browser without WebAssembly: the words the page says then
//
// Chromium runs with a profile of its own, removed after, which is also
// its temporary folder.  It lies in /tmp, not under TMPDIR (the build
// folder, in the tests): Chromium makes a Unix socket beneath its temporary
// folder, and a socket's path holds at most 107 bytes, which a deep build
// folder passes.  What Chromium says on its own standard error is shown
// only when the page cannot be read.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import process from "node:process";
import { pathToFileURL } from "node:url";

const [mode, chromium, page] = process.argv[2].startsWith("--") ? process.argv.slice(2) : ["", ...process.argv.slice(2)];
const profile = mkdtempSync("/tmp/bitwise-chromium.");
const flags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--no-first-run", `--user-data-dir=${profile}`,
  // Let the page's run, which starts when the page has loaded, end before the dump.
  "--virtual-time-budget=10000", "--dump-dom"];
if (mode === "--no-wasm") flags.push("--js-flags=--jitless");
const url = pathToFileURL(page).href + (mode === "--full" ? "#full" : "");
const browser = spawnSync(chromium, [...flags, url], {
  encoding: "utf8", timeout: 60000, maxBuffer: 1 << 24, env: { ...process.env, TMPDIR: profile },
});
rmSync(profile, { recursive: true, force: true });

function fail(why) {
  process.stderr.write(`page.mjs: ${why}\n${chromium} said:\n${browser.stderr ?? ""}${browser.error ?? ""}\n`);
  process.exit(125);
}
if (browser.status !== 0 || !browser.stdout.includes("</html>")) fail(`no page from ${url}`);
const dom = browser.stdout;

// The text of an element's content, as Chromium writes it out: tags
// dropped, its three escapes undone.
const text = (html) => html.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
// The content of the element with this id, and whether it is hidden.
function element(id) {
  const found = dom.match(new RegExp(`<([a-z]+) id="${id}"([^>]*)>([\\s\\S]*?)</\\1>`));
  if (!found) fail(`no element #${id} in the page`);
  return { html: found[3], hidden: / hidden(=|>| )/.test(found[2] + ">") };
}

if (mode === "--no-wasm") {
  const said = element("no-wasm");
  if (said.hidden) fail("the page does not say that there is no WebAssembly");
  process.stdout.write(text(said.html).replace(/\s+/g, " ") + "\n");
} else if (mode === "--bits") {
  for (const table of dom.match(/<table>[\s\S]*?<\/table>/g) ?? []) {
    const caption = text(table.match(/<caption>([\s\S]*?)<\/caption>/)[1]);
    for (const row of table.match(/<tr[^>]*>[\s\S]*?<\/tr>/g)) {
      const [, name, value] = row.match(/<th[^>]*>([\s\S]*?)<\/th><td[^>]*>([\s\S]*?)<\/td>/);
      process.stdout.write(`${caption}\t${text(name)}\t${text(value)}\n`);
    }
  }
} else {
  const status = text(element("status").html).match(/^It exited with status ([0-9]+)\.$/);
  if (!status) fail(`the page shows no exit status: ${element("status").html}`);
  process.stdout.write(text(element("output").html));
  const error = element("error-line");
  if (!error.hidden) process.stderr.write(text(element("error").html));
  process.exitCode = Number(status[1]);
}
