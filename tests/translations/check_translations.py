#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every translation is complete and up to date with the sources, and so are the launcher and the
AppStream entry. Fails, naming each fault, when a text in src/ has no translation in some language
(lupdate is run on a copy of the .ts files, so a text added without running `make translations`
is caught too), when a .ts file keeps a text the sources no longer have, when a translation drops
a %1 placeholder, or when the launcher or the AppStream entry lacks a language."""
import argparse
import configparser
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
PLACEHOLDER = re.compile(r'%L?\d')

faults = []


def fault(text):
    faults.append(text)


def messages(path):
    """(context, source) -> the <translation> element, for every message of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            found[(name, message.findtext('source'))] = message.find('translation')
    return found


def translated_forms(element):
    forms = element.findall('numerusform')
    return [f.text or '' for f in forms] if forms else [element.text or '']


def check_ts(original, updated, language):
    root = ET.parse(original).getroot()
    declared = root.get('language') or ''
    if declared != language and not declared.startswith(language + '_'):
        fault(f'{original.name}: language="{declared}", expected "{language}"')
    before = messages(original)
    after = messages(updated)
    for key in sorted(set(before) - set(after)):
        fault(f'{original.name}: [{key[0]}] "{key[1]}" is no longer in the sources '
              '(run `make translations`)')
    for (context, source), translation in sorted(after.items()):
        where = f'{original.name}: [{context}] "{source}"'
        kind = translation.get('type')
        if kind in ('unfinished', 'obsolete', 'vanished'):
            fault(f'{where} is {kind}')
            continue
        forms = translated_forms(translation)
        if any(not form.strip() for form in forms):
            fault(f'{where} has an empty translation')
            continue
        # Plural forms may spell a count out ("one second"), but never drop a %1.
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms:
            if sorted(set(PLACEHOLDER.findall(form))) != wanted:
                fault(f'{where}: "{form}" does not keep the placeholders {wanted}')
        if source == 'QT_LAYOUT_DIRECTION' and forms[0] not in ('LTR', 'RTL'):
            fault(f'{where} must be LTR or RTL, not "{forms[0]}"')


def translation_of(tables, language, context, source):
    translation = tables[language].get((context, source))
    return translated_forms(translation)[0] if translation is not None else None


def check_launcher(path, languages, tables):
    entry = configparser.RawConfigParser(strict=False, interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding='utf-8')
    for section in entry.sections():
        for key in ('Name', 'GenericName', 'Comment', 'Keywords'):
            if key not in entry[section] or (section == 'Desktop Entry' and key == 'Name'):
                continue  # the program's name is the same in every language
            for language in languages:
                localized = entry[section].get(f'{key}[{language}]')
                if not localized:
                    fault(f'{path.name}: [{section}] has no {key}[{language}]')
                    continue
                english = entry[section][key]
                context = 'TrayMenu' if section.startswith('Desktop Action') else 'Help'
                if key == 'Comment' or context == 'TrayMenu':
                    if key == 'Comment':
                        english = 'Reminds you to take breaks and stretch'
                    expected = translation_of(tables, language, context, english)
                    if expected is not None and localized != expected:
                        fault(f'{path.name}: [{section}] {key}[{language}]={localized}, but the '
                              f'program says "{expected}"')


def check_metainfo(path, languages):
    root = ET.parse(path).getroot()
    for tag in ('summary', 'description/p', 'screenshots/screenshot/caption'):
        english = [e for e in root.findall(tag) if XML_LANG not in e.attrib]
        for language in languages:
            count = sum(1 for e in root.findall(tag) if e.get(XML_LANG) == language)
            if count != len(english):
                fault(f'{path.name}: {len(english)} <{tag}> in English, {count} in {language}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lupdate', required=True)
    parser.add_argument('--sources', required=True, type=Path)
    parser.add_argument('--translations', required=True, type=Path)
    parser.add_argument('--languages', required=True, nargs='+')
    parser.add_argument('--lupdate-options', default='')
    parser.add_argument('--launcher', type=Path)
    parser.add_argument('--metainfo', type=Path)
    args = parser.parse_args()

    files = {p.name for p in args.translations.glob('kelvora_*.ts')}
    listed = {f'kelvora_{language}.ts' for language in args.languages}
    for name in sorted(files - listed):
        fault(f'{name} is not in KELVORA_LANGUAGES, so it is never built')
    for name in sorted(listed - files):
        fault(f'{name} is missing')

    tables = {}
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for language in args.languages:
            original = args.translations / f'kelvora_{language}.ts'
            if original.exists():
                copies.append((original, Path(work) / original.name, language))
                shutil.copy(original, copies[-1][1])
        run = subprocess.run([args.lupdate, *args.lupdate_options.split(), str(args.sources),
                              '-ts', *[str(c[1]) for c in copies]],
                             capture_output=True, text=True)
        if run.returncode != 0:
            fault(f'lupdate failed: {run.stderr.strip()}')
        else:
            for original, updated, language in copies:
                check_ts(original, updated, language)
                tables[language] = messages(updated)

    if args.launcher and tables:
        check_launcher(args.launcher, args.languages, tables)
    if args.metainfo:
        check_metainfo(args.metainfo, args.languages)

    for line in faults:
        print(line)
    if faults:
        print(f'{len(faults)} translation faults')
        return 1
    print(f'{len(args.languages)} languages complete')
    return 0


if __name__ == '__main__':
    sys.exit(main())
