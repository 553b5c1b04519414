"""The version a Windows program shows in Explorer's Details tab is the one tovarune-cli prints.

Reads the VERSIONINFO resource of each exe with pefile and runs the console program's
--version under Wine. Run: VersionResourceTest.py VERSION EMULATOR CLI_EXE EXE...
"""
import os
import subprocess
import sys

import pefile


def version_strings(path):
    pe = pefile.PE(path)
    strings = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    fixed = pe.VS_FIXEDFILEINFO[0] if hasattr(pe, "VS_FIXEDFILEINFO") else None
    return pe, strings, fixed


def main():
    version, emulator, cli, exes = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    failures = []
    printed = subprocess.run([emulator, cli, "--version"], capture_output=True, text=True, check=False)
    if printed.stdout.strip() != f"tovarune-cli {version}":
        failures.append(f"{cli} --version printed {printed.stdout!r} (status {printed.returncode})")
    shown = printed.stdout.strip().removeprefix("tovarune-cli ")
    numbers = [int(part) for part in version.split(".")]
    for exe in exes:
        name = os.path.basename(exe)
        pe, strings, fixed = version_strings(exe)
        expected = {"FileVersion": shown, "ProductVersion": shown, "ProductName": "Tovarune",
                    "OriginalFilename": name}
        for key, value in expected.items():
            if strings.get(key) != value:
                failures.append(f"{name}: {key} is {strings.get(key)!r}, not {value!r}")
        for key in ("FileDescription", "LegalCopyright"):
            if not strings.get(key):
                failures.append(f"{name}: no {key}")
        if "MIT" not in strings.get("LegalCopyright", ""):
            failures.append(f"{name}: LegalCopyright names no licence")
        if fixed is None:
            failures.append(f"{name}: no fixed version")
        else:
            got = [fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF, fixed.FileVersionLS >> 16]
            if got != numbers:
                failures.append(f"{name}: fixed file version {got}, not {numbers}")
        # Explorer's numbers and the header: no link time, so two builds give one file.
        if pe.FILE_HEADER.TimeDateStamp != 0:
            failures.append(f"{name}: the header records a link time")
    for failure in failures:
        print(failure)
    if not failures:
        print(f"{', '.join(os.path.basename(e) for e in exes)}: version {version}, as tovarune-cli.exe prints it")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
