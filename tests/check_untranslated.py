#!/usr/bin/env python3
"""Fails when a text a person reads reaches a widget, a box or the terminal
without going through translation: a string literal with words in it,
passed straight to a text setter, a dialog, a menu or standard error.
Texts without words (a format such as "%1: %2", "COM%1", a name) pass.
    check_untranslated.py SRC_DIR"""
import os
import re
import sys

# Calls whose text argument a person reads.
SINKS = (r'setText|setWindowTitle|setToolTip|setPlaceholderText|setTitle|addMenu|addTab|setTabText|'
         r'setHorizontalHeaderLabels|setItemText|addItem|addItems|setSpecialValueText|setSuffix|setPrefix|'
         r'Error|Information|Question|ErrorReport|NamedAction|MakeNamedButton|Button|QLabel|QPushButton|'
         r'QCheckBox|QRadioButton|QGroupBox|QAction|showMessage|setStatusTip|setLabelText')
SINK = re.compile(r'\b(?:%s)\s*\(' % SINKS)
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# What may wrap a literal that is still shown as it is written.
WRAPPER = re.compile(r'QStringLiteral|QLatin1String|QString::fromUtf8|QString::fromLatin1|QString|u8|')
# Words on the terminal's error stream.
STREAM = re.compile(r'(?:std::cerr|std::cout|\berr\b|\bout\b)\s*<<\s*"((?:[^"\\]|\\.)*)"|fprintf\(\s*stderr,\s*"((?:[^"\\]|\\.)*)"')
WORDS = re.compile(r'[A-Za-zÀ-ÿ]{2,}\s+[A-Za-zÀ-ÿ]{2,}|^(?:[A-ZÀ-Ý][a-zà-ÿ]{2,}|[a-zà-ÿ]{4,})[.:]?$')
# Folders whose texts reach a person through Qt; the core marks its own.
FOLDERS = ('ui', 'cli', 'library', 'jobs', 'session', 'app')
# Programs for developers only (pictures for the documentation).
SKIP = ('quorvel_screenshot_main.cpp',)


def wordy(text):
    # A format, a placeholder or a code is not a sentence.
    plain = re.sub(r'^quorvel(?:-[a-z]+)?:|%\d|%[-0-9.]*[a-z]|\\[nt]|COM', ' ', text).strip()
    return bool(WORDS.search(plain))


def arguments(code, open_at):
    """The text of a call's arguments, from its opening parenthesis to the
    one that closes it (strings skipped)."""
    depth = 0
    i = open_at
    while i < len(code):
        c = code[i]
        if c == '"':
            m = STRING.match(code, i)
            i = m.end() if m else i + 1
            continue
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
            if depth == 0:
                return code[open_at + 1:i]
        elif c == ';' and depth <= 1:
            break
        i += 1
    return code[open_at + 1:i]


def direct_literals(args):
    """The literals that stand as arguments themselves, bare or only wrapped
    (QStringLiteral and the like), not inside another call such as tr()."""
    stack = []  # the name called at each open parenthesis
    i = 0
    while i < len(args):
        c = args[i]
        if c == '"':
            m = STRING.match(args, i)
            if not m:
                break
            if all(WRAPPER.fullmatch(name) for name in stack):
                yield m.group(1)
            i = m.end()
            continue
        if c == '(':
            name = re.search(r'[\w:]*\s*$', args[:i]).group(0).strip()
            stack.append(name)
        elif c == ')' and stack:
            stack.pop()
        i += 1


def shown(code):
    """Literals given straight to something a person reads."""
    for sink in SINK.finditer(code):
        for text in direct_literals(arguments(code, sink.end() - 1)):
            if wordy(text):
                yield sink.start(), text
    for stream in STREAM.finditer(code):
        text = next(g for g in stream.groups() if g is not None)
        if wordy(text):
            yield stream.start(), text


def main():
    src = sys.argv[1]
    found = []
    for folder in FOLDERS:
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if not name.endswith('.cpp') or name in SKIP:
                    continue
                path = os.path.join(root, name)
                with open(path, encoding='utf-8') as f:
                    code = f.read()
                # Comments out (a quoted text in a comment is not shown).
                code = re.sub(r'//[^\n]*', lambda m: ' ' * len(m.group(0)) if m.group(0).count('"') % 2 == 0 else m.group(0), code)
                for at, text in shown(code):
                    found.append('%s:%d: "%s" is shown untranslated' % (os.path.relpath(path, src), code.count('\n', 0, at) + 1, text))
    for line in found:
        print(line)
    if found:
        print('%d texts reach a person without tr()/translate()' % len(found))
        return 1
    print('texts shown: all translated')
    return 0


if __name__ == '__main__':
    sys.exit(main())
