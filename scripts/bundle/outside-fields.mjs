// The field names of data that crosses the console's edge: records read from the server,
// bodies sent to it, values serialised for storage, and channel payloads. A property name
// the production build shortens must never be one of them, or the renamed code would read
// and write another field than the one outside data has.
//
// The set is derived from the sources with TypeScript's checker, by four rules:
// - a record type: every type declared in a file named `types.ts` or `*-types.ts`;
// - a record read from outside: the return type of a function that takes `unknown` (the
//   normalisers and answer readers: `normaliseAgents(raw: unknown): Agent[]`);
// - data sent out: an argument to `JSON.stringify`, or to a parameter declared `object` or
//   as a record of unknown values (a request body, a channel payload);
// - everything reachable from those through property, element and union types.

import ts from 'typescript';

const recordFile = /(?:^|[/\\])(?:[\w-]+-)?types\.ts$/;

function isLibrary(declaration) {
  const file = declaration.getSourceFile().fileName;
  return file.includes('/node_modules/') || /[/\\]lib\.[\w.]*\.d\.ts$/.test(file);
}

/**
 * A parameter that takes data to send on as it is: declared `object`, or a record of
 * unknown values (`Record<string, unknown>`, as a channel payload or a request body is).
 */
function isSinkParameter(checker, parameter) {
  if (!parameter || !ts.isParameter(parameter) || !parameter.type) return false;
  if (parameter.type.kind === ts.SyntaxKind.ObjectKeyword) return true;
  const type = checker.getTypeAtLocation(parameter.type);
  const index = checker.getIndexInfoOfType(type, ts.IndexKind.String);
  return (
    index !== undefined &&
    (index.type.flags & (ts.TypeFlags.Unknown | ts.TypeFlags.Any)) !== 0 &&
    checker.getPropertiesOfType(type).length === 0
  );
}

function isJsonStringify(callee) {
  return ts.isPropertyAccessExpression(callee) && callee.getText() === 'JSON.stringify';
}

function takesUnknown(node) {
  return node.parameters.some((p) => p.type?.kind === ts.SyntaxKind.UnknownKeyword);
}

/** The field names of the outside data the program `files` (with `options`) reads and writes. */
export function outsideFieldNames(files, options = {}) {
  const program = ts.createProgram(files, {
    strict: true,
    noEmit: true,
    jsx: ts.JsxEmit.Preserve,
    target: ts.ScriptTarget.ES2022,
    module: ts.ModuleKind.ESNext,
    moduleResolution: ts.ModuleResolutionKind.Bundler,
    lib: ['lib.es2022.d.ts', 'lib.dom.d.ts', 'lib.dom.iterable.d.ts'],
    types: ['vite/client'],
    skipLibCheck: true,
    ...options,
  });
  const checker = program.getTypeChecker();
  const names = new Set();
  const seen = new Set();

  const collect = (type) => {
    if (!type || seen.has(type)) return;
    seen.add(type);
    if (type.isUnionOrIntersection()) return type.types.forEach(collect);
    if (!(type.flags & ts.TypeFlags.Object)) return; // a primitive has no fields of its own
    if (checker.isArrayType(type) || checker.isTupleType(type)) return checker.getTypeArguments(type).forEach(collect);
    const symbol = type.aliasSymbol ?? type.getSymbol();
    if (symbol?.declarations?.some(isLibrary)) {
      // A platform type (Readonly, Record, Map, Date): only its type arguments may be the console's.
      return [...(type.aliasTypeArguments ?? []), ...checker.getTypeArguments(type)].forEach(collect);
    }
    for (const property of checker.getPropertiesOfType(type)) {
      names.add(property.getName());
      const declaration = property.valueDeclaration ?? property.declarations?.[0];
      if (declaration) collect(checker.getTypeOfSymbolAtLocation(property, declaration));
    }
  };

  const visit = (node) => {
    if (
      (ts.isInterfaceDeclaration(node) || ts.isTypeAliasDeclaration(node)) &&
      recordFile.test(node.getSourceFile().fileName)
    ) {
      collect(checker.getTypeAtLocation(node.name));
    }
    if (
      (ts.isFunctionDeclaration(node) || ts.isMethodDeclaration(node) || ts.isArrowFunction(node)) &&
      takesUnknown(node)
    ) {
      const signature = checker.getSignatureFromDeclaration(node);
      if (signature) collect(checker.getAwaitedType(signature.getReturnType()) ?? signature.getReturnType());
    }
    if (ts.isCallExpression(node)) {
      const signature = checker.getResolvedSignature(node);
      const parameters = signature?.getDeclaration()?.parameters ?? [];
      node.arguments.forEach((argument, i) => {
        if (isJsonStringify(node.expression) || isSinkParameter(checker, parameters[i])) {
          collect(checker.getTypeAtLocation(argument));
        }
      });
    }
    ts.forEachChild(node, visit);
  };

  for (const file of program.getSourceFiles()) {
    if (!file.isDeclarationFile && !file.fileName.includes('/node_modules/')) visit(file);
  }
  return names;
}
