// The converter from the desktop's translation file: the page's English is exactly what it reads.

import assert from "node:assert/strict";
import { test } from "node:test";

import { decodeXmlText, readTranslations } from "../tools/ts.mjs";

const Fixture = `<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Design</name>
    <message>
        <location filename="a.cpp" line="1" />
        <source>Zurückdrehen</source>
        <translation>Turn back</translation>
    </message>
    <message>
        <source>A &amp; B &lt;C&gt; &quot;D&quot; &apos;E&apos; &#176; &#xB0;</source>
        <translation>a &amp; b</translation>
    </message>
    <message>
        <source>Halb fertig</source>
        <translation type="unfinished">Half done</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alt</source>
        <translation type="vanished">Old</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation><numerusform>%n point</numerusform><numerusform>%n points</numerusform></translation>
    </message>
    <message>
        <source>Zeile
zwei</source>
        <translation>line
two</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Zurückdrehen</source>
        <translation>Rotate back</translation>
    </message>
</context>
</TS>`;

test("finished translations are read per context, everything else is left out", () => {
  assert.deepEqual(readTranslations(Fixture), {
    Design: {
      Zurückdrehen: "Turn back",
      "A & B <C> \"D\" 'E' ° °": "a & b",
      "Zeile\nzwei": "line\ntwo",
    },
    Other: { Zurückdrehen: "Rotate back" },
  });
});

test("XML's entities are decoded, an unknown one is an error", () => {
  const cases = [
    ["plain", "plain"],
    ["&lt;&gt;&amp;&quot;&apos;", "<>&\"'"],
    ["&#228;&#xe4;", "ää"],
    ["&amp;lt;", "&lt;"],
  ];
  for (const [xml, text] of cases) assert.equal(decodeXmlText(xml), text, xml);
  assert.throws(() => decodeXmlText("&nbsp;"), /unknown XML entity/);
});
