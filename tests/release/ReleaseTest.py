"""scripts/release.sh twice, in two unrelated folders with one SOURCE_DATE_EPOCH: the same
bytes both times, and each artefact holds what it should.

The sources are the tree's files as they are (release.sh --worktree), so the test checks
what is about to be committed. Run: ReleaseTest.py SOURCE_DIR VERSION SCRATCH_DIR
"""
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile

source, version, scratch = sys.argv[1], sys.argv[2], sys.argv[3]
# A fixed moment, not the commit's: "情報" must show exactly this one.
EPOCH = 1767225600 + 13 * 3600 + 4 * 60 + 5  # 2026-01-01 13:04:05 UTC
failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def release(where):
    dist, work = os.path.join(where, "dist"), os.path.join(where, "work")
    env = dict(os.environ, SOURCE_DATE_EPOCH=str(EPOCH))
    run = subprocess.run([os.path.join(source, "scripts", "release.sh"), "--worktree", "--dist", dist, "--keep", work],
                         env=env, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        sys.exit(f"release.sh in {where} failed ({run.returncode})")
    return dist, work


def first_difference(a, b):
    """Where two files part, for a reader: the offset and a few bytes of each."""
    with open(a, "rb") as fa, open(b, "rb") as fb:
        x, y = fa.read(), fb.read()
    n = next((i for i in range(min(len(x), len(y))) if x[i] != y[i]), min(len(x), len(y)))
    return f"first difference at byte {n} of {len(x)}/{len(y)}: {x[n:n + 16].hex()} / {y[n:n + 16].hex()}"


def compare_trees(one, other, label):
    """Every file of two trees byte for byte; the first difference of each that differs."""
    names = sorted(os.path.relpath(os.path.join(r, f), one) for r, _, fs in os.walk(one) for f in fs)
    others = sorted(os.path.relpath(os.path.join(r, f), other) for r, _, fs in os.walk(other) for f in fs)
    if names != others:
        fail(f"{label}: the two builds hold different files: {sorted(set(names) ^ set(others))}")
    for name in set(names) & set(others):
        a, b = os.path.join(one, name), os.path.join(other, name)
        if subprocess.run(["cmp", "-s", a, b], check=False).returncode != 0:
            fail(f"{label}/{name} differs between the builds: {first_difference(a, b)}")


def zip_entries(path):
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        stamp = time.gmtime(EPOCH)[:5]
        for info in infos:
            if info.date_time[:5] != stamp or info.extra:
                fail(f"{os.path.basename(path)}: {info.filename} is dated {info.date_time} or carries extra fields")
        if [i.filename for i in infos] != sorted(i.filename for i in infos):
            fail(f"{os.path.basename(path)}: entries not sorted")
        return {i.filename: archive.read(i) for i in infos}


def check_windows_zip(path, folder, program, libraries):
    entries = zip_entries(path)
    expected = {f"{folder}/{name}" for name in
                [program, "README.txt", "LICENSE.txt", "licences/mingw-w64-runtime.txt", "licences/gcc-runtime.txt"]
                + [f"licences/{library}.txt" for library in libraries]}
    if set(entries) != expected:
        fail(f"{os.path.basename(path)} holds {sorted(entries)}, not {sorted(expected)}")
        return entries
    readme = entries[f"{folder}/README.txt"].decode("utf-8")
    if version not in readme or "\r\n" not in readme or "MIT" not in readme:
        fail(f"{os.path.basename(path)}: README.txt lacks the version, Windows lines or the licence")
    if b"MIT License" not in entries[f"{folder}/LICENSE.txt"]:
        fail(f"{os.path.basename(path)}: LICENSE.txt is not the licence")
    if not entries[f"{folder}/{program}"].startswith(b"MZ"):
        fail(f"{os.path.basename(path)}: {program} is not a Windows program")
    return entries


def check_info_box_date(exe):
    """The build information shows SOURCE_DATE_EPOCH's moment, as __DATE__ and __TIME__ write it."""
    moment = time.gmtime(EPOCH)
    date = time.strftime("%b ", moment) + f"{moment.tm_mday:2d}" + time.strftime(" %Y", moment)
    for text in (date, time.strftime("%H:%M:%S", moment)):
        if text.encode() + b"\0" not in exe:
            fail(f"Tovarune.exe does not hold the build moment {text!r}")


def check_deb(path, work):
    listing = subprocess.run(["dpkg-deb", "--contents", path], capture_output=True, text=True, check=True).stdout
    files = sorted(line.split()[-1] for line in listing.splitlines() if not line.startswith("d"))
    expected = ["./usr/bin/tovarune-cli", "./usr/share/bash-completion/completions/tovarune-cli",
                "./usr/share/doc/tovarune-cli/copyright", "./usr/share/man/man1/tovarune-cli.1.gz"]
    if files != expected:
        fail(f"the .deb holds {files}, not {expected}")
    stamp = time.strftime("%Y-%m-%d %H:%M", time.gmtime(EPOCH))
    if any(stamp not in line for line in listing.splitlines()):
        fail("the .deb's files are not dated SOURCE_DATE_EPOCH")
    fields = {key: subprocess.run(["dpkg-deb", "--field", path, key], capture_output=True, text=True,
                                  check=True).stdout.strip() for key in ("Package", "Version", "Architecture")}
    if fields != {"Package": "tovarune-cli", "Version": version, "Architecture": "amd64"}:
        fail(f"the .deb's fields are {fields}")

    # Installed as dpkg installs it, into a root of its own (the system's libraries serve it).
    root = os.path.join(work, "installed")
    os.makedirs(os.path.join(root, "var/lib/dpkg/updates"))
    os.makedirs(os.path.join(root, "var/lib/dpkg/info"))
    open(os.path.join(root, "var/lib/dpkg/status"), "w").close()
    force = ["--force-depends"] + (["--force-not-root"] if os.geteuid() != 0 else [])
    installed = subprocess.run(["dpkg", f"--root={root}", "--log=/dev/null", *force, "--install", path],
                               capture_output=True, text=True, check=False)
    if installed.returncode != 0:
        fail(f"dpkg --install failed: {installed.stderr}")
        return
    program = os.path.join(root, "usr/bin/tovarune-cli")
    printed = subprocess.run([program, "--version"], capture_output=True, text=True, check=False).stdout
    if printed != f"tovarune-cli {version}\n":
        fail(f"the installed tovarune-cli --version printed {printed!r}")
    made = subprocess.run([program, "completion", "bash"], capture_output=True, check=True).stdout
    with open(os.path.join(root, "usr/share/bash-completion/completions/tovarune-cli"), "rb") as completion:
        if completion.read() != made:
            fail("the installed completion is not what the installed program makes")

    # The manual page: groff reads it without a warning (but for the Japanese glyphs its
    # terminal fonts lack), and it names the version and every subcommand --help lists.
    with gzip.open(os.path.join(root, "usr/share/man/man1/tovarune-cli.1.gz"), "rt", encoding="utf-8") as page:
        man = page.read()
    groff = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-Wchar", "-z", "-K", "utf8"], input=man.encode(), capture_output=True,
                           check=False)
    if groff.returncode != 0 or groff.stderr:
        fail(f"groff warns about the manual page: {groff.stderr.decode()}")
    if not re.search(rf'^\.TH TOVARUNE-CLI "1" .*"Tovarune {re.escape(version)}"', man, re.M):
        fail("the manual page's title names no version")
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    subcommands = re.findall(r"^  (\S+)", help_text.split("Subcommands:")[1], re.M)
    plain = man.replace("\\-", "-")
    missing = [name for name in subcommands if not re.search(rf"^{re.escape(name)}$", plain, re.M)]
    if len(subcommands) < 10 or missing:
        fail(f"the manual page lacks subcommands {missing} of {subcommands}")

    with open(os.path.join(root, "usr/share/doc/tovarune-cli/copyright"), encoding="utf-8") as copyright_file:
        text = copyright_file.read()
    for needed in ("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/", "License: Expat",
                   "CLI11", "nlohmann-json", "GCC-exception-3.1"):
        if needed not in text:
            fail(f"the copyright file does not name {needed!r}")


def main():
    shutil.rmtree(scratch, ignore_errors=True)
    # Two folders with nothing in common but the sources' contents.
    dist_a, work_a = release(os.path.join(scratch, "a"))
    dist_b, work_b = release(os.path.join(scratch, "second", "b"))

    for label in ("windows/Tovarune.exe", "windows/tovarune-cli.exe", "native/tovarune-cli"):
        a, b = os.path.join(work_a, label), os.path.join(work_b, label)
        if subprocess.run(["cmp", "-s", a, b], check=False).returncode != 0:
            fail(f"{label} differs between the builds: {first_difference(a, b)}")
    compare_trees(os.path.join(work_a, "web"), os.path.join(work_b, "web"), "web")
    compare_trees(dist_a, dist_b, "dist")

    artefacts = [f"Tovarune-{version}-windows-x86.zip", f"tovarune-cli-{version}-windows-x86.zip",
                 f"tovarune-cli_{version}_amd64.deb", f"tovarune-web-{version}.zip"]
    if sorted(os.listdir(dist_a)) != sorted(artefacts + ["SHA256SUMS"]):
        fail(f"dist holds {sorted(os.listdir(dist_a))}")
    with open(os.path.join(dist_a, "SHA256SUMS"), encoding="utf-8") as sums:
        listed = dict(reversed(line.split()) for line in sums)
    for name in artefacts:
        with open(os.path.join(dist_a, name), "rb") as artefact:
            if listed.get(name) != hashlib.sha256(artefact.read()).hexdigest():
                fail(f"SHA256SUMS does not give {name}'s sum")

    window = check_windows_zip(os.path.join(dist_a, artefacts[0]), f"Tovarune-{version}", "Tovarune.exe", [])
    if f"Tovarune-{version}/Tovarune.exe" in window:
        check_info_box_date(window[f"Tovarune-{version}/Tovarune.exe"])
    check_windows_zip(os.path.join(dist_a, artefacts[1]), f"tovarune-cli-{version}", "tovarune-cli.exe",
                      ["CLI11", "nlohmann-json"])
    check_deb(os.path.join(dist_a, artefacts[2]), work_a)

    page = zip_entries(os.path.join(dist_a, artefacts[3]))
    site = sorted(os.path.relpath(os.path.join(r, f), os.path.join(work_a, "web"))
                  for r, _, fs in os.walk(os.path.join(work_a, "web")) for f in fs)
    expected = sorted(f"tovarune-web-{version}/{name}" for name in site + ["LICENSE.txt"])
    if sorted(page) != expected or not {"index.html", "sw.js", "app.js", "tovarune.wasm"} <= set(site):
        fail(f"the page's zip holds {sorted(page)}, not the built page {expected}")
    elif f"Tovarune {version}".encode() not in page[f"tovarune-web-{version}/index.html"]:
        fail("the page's index.html names no version")

    if not failures:
        print(f"two releases of {version} in two folders: the same {len(artefacts)} artefacts, sums "
              f"{hashlib.sha256(open(os.path.join(dist_a, 'SHA256SUMS'), 'rb').read()).hexdigest()[:16]}...; "
              "each holds what it should")
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
