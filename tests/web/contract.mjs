// The contract between the core's module and the page, web/binding/tovarune.d.ts, held to both
// sides: the page's modules type-check against it (TypeScript over their JSDoc), and the module
// as built offers exactly the functions it declares, each taking the arguments declared, with
// records whose fields are the declared ones. Runs the built module in node, without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import ts from 'typescript';
import { makeSave } from './harness.mjs';
import { runCore } from '../../web/node-core.mjs';

const top = path.resolve(import.meta.dirname, '../..');
const declaration = path.join(top, 'web/binding/tovarune.d.ts');
const moduleDir = process.env.TOVARUNE_MODULES ?? path.join(top, 'build/wasm/web/modules');
const wasmFile = process.env.TOVARUNE_WASM ?? path.join(top, 'build/web/tovarune.wasm');

// The declaration's interfaces: for each, its members' names, whether each may be left out, and
// a method's number of parameters.
function declaredInterfaces() {
  const source = ts.createSourceFile(declaration, ts.sys.readFile(declaration), ts.ScriptTarget.Latest, true);
  const interfaces = new Map();
  for (const statement of source.statements) {
    if (!ts.isInterfaceDeclaration(statement)) continue;
    const members = new Map();
    for (const member of statement.members) {
      members.set(member.name.getText(source), {
        optional: member.questionToken !== undefined,
        parameters: ts.isMethodSignature(member) ? member.parameters.length : null,
      });
    }
    interfaces.set(statement.name.text, members);
  }
  return interfaces;
}

const interfaces = declaredInterfaces();

// A record's fields against its interface: every field it must have, none it does not declare.
function assertRecord(record, name) {
  const declared = interfaces.get(name);
  assert.ok(declared, `no interface ${name}`);
  const fields = Object.keys(record);
  assert.deepEqual(fields.filter((field) => !declared.has(field)), [], `${name}: fields not declared`);
  const required = [...declared].filter(([, member]) => !member.optional).map(([field]) => field);
  assert.deepEqual(required.filter((field) => !fields.includes(field)), [], `${name}: declared fields missing`);
}

test('the page\'s modules type-check against the declaration of the core', () => {
  const configFile = path.join(top, 'web/jsconfig.json');
  const config = ts.getParsedCommandLineOfConfigFile(configFile, {}, { ...ts.sys, onUnRecoverableConfigFileDiagnostic: () => {} });
  assert.deepEqual(config.errors, []);
  assert.ok(config.fileNames.some((file) => file.endsWith('web/page/memberPanel.js')));
  const program = ts.createProgram(config.fileNames, config.options);
  const problems = ts.getPreEmitDiagnostics(program).map((d) => ts.flattenDiagnosticMessageText(d.messageText, '\n')
    + (d.file ? ` (${path.relative(top, d.file.fileName)}:${d.file.getLineAndCharacterOfPosition(d.start).line + 1})` : ''));
  assert.deepEqual(problems, []);
});

test('the module offers the declared functions, with their arguments, and answers with the declared records', async () => {
  const core = await runCore(path.join(moduleDir, 'tovarune.js'), wasmFile);
  // Embind's functions carry their number of arguments; the runtime's own do not.
  const offered = Object.keys(core).filter((name) => typeof core[name] === 'function' && core[name].argCount !== undefined);
  const declared = interfaces.get('TovaruneCore');
  assert.deepEqual(offered.toSorted(), [...declared.keys()].toSorted());
  for (const name of offered) assert.equal(core[name].argCount, declared.get(name).parameters, name);

  const opening = JSON.parse(core.openSchema());
  // The page carries the open schema the build read from this core, rather than asking for it.
  assert.deepEqual(JSON.parse(await readFile(path.join(moduleDir, 'opening.json'), 'utf8')), opening);
  const schema = JSON.parse(core.schema());
  assertRecord(opening, 'OpenSchema');
  assertRecord(schema, 'Schema');
  for (const [described, list, record] of [[opening, 'areas', 'AreaRecord'], [opening, 'forms', 'FormRecord'],
    [schema, 'member', 'MemberRow'], [schema, 'party', 'ValueRow'], [schema, 'commands', 'ValueRow'],
    [schema, 'bags', 'BagRecord']]) {
    assert.ok(described[list].length > 0, list);
    for (const row of described[list]) assertRecord(row, record);
  }
  assertRecord(core.open(new Uint8Array(10), 'save'), 'Verdict');
  assertRecord(core.info(), 'FileInfo');
  assert.equal(core.open(makeSave(), 'save').done, true);
  assertRecord(core.info(), 'FileInfo');
  assertRecord(core.exportMember(0), 'MemberFile');
  assertRecord(core.statusLimits(true)[0], 'FieldText');
  assertRecord(core.readBag(0)[0], 'SlotText');
  assertRecord(core.storeParty([{ row: 0, text: '5' }]), 'StoreOutcome');
  const changes = JSON.parse(core.changeSummary([]));
  assertRecord(changes, 'Changes');
  assertRecord(changes.areas[0], 'AreaSummary');
  assertRecord(JSON.parse(core.changeDetail([])).areas[0], 'AreaDetail');
  assertRecord(core.save([], 'raw'), 'Download');
});
