#!/usr/bin/env python3
"""scripts/lib/reprotest-against fails on every difference it is there to find.

Each case is a tiny build whose artefacts are compared with a control made here, as
the packages' proofs compare a second build with the first: the same bytes must pass;
a byte changed in one artefact, or only inside a zip's member, an artefact the
experiment does not make, or one the control lacks must fail. Then one build for each
variation writes what that variation changes (HOME, the umask, the user, ...) into its
artefact, with the control holding what it is here: each must fail, unless the script
says that variation cannot apply here, when it must pass. (The processors are left
out, as the experiment may draw all of them, and so is the folders' order where it
cannot apply, as two folders may list the same names in different orders anyway.)

Usage: ReprotestAgainstTest.py REPROTEST-AGAINST
"""
import io
import os
import re
import subprocess
import sys
import tempfile
import zipfile


def zip_bytes(text):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        info = zipfile.ZipInfo("folder/member.txt", (2026, 12, 20, 0, 0, 0))
        archive.writestr(info, text)
    return out.getvalue()


# Each variation: the note reprotest-against gives when it cannot apply it, and a
# command whose output that variation changes.
VARIATIONS = [
    ("build path", None, "pwd"),
    ("user", "user", "id -un"),
    ("file order", "file order", "ls -f many"),
    ("HOME", None, 'echo "$HOME"'),
    ("kernel", None, "uname -r"),
    ("locale", None, "ls --help | head -n 1"),
    ("PATH", None, 'echo "$PATH"'),
    ("clock", None, "date -u +%Y-%m-%d"),
    ("time zone", None, "date +%z"),
    ("umask", "umask", "umask"),
    ("host name", "host name", "hostname"),
    ("environment", None, "env | grep -c REPROTEST || true"),
]


def main():
    script = os.path.realpath(sys.argv[1])
    failures = []
    cases = 0

    def check(name, control_files, build, artefacts, expect_pass, source_files=None):
        nonlocal cases
        cases += 1
        with tempfile.TemporaryDirectory() as work:
            os.chmod(work, 0o755)
            control = os.path.join(work, "control")
            source = os.path.join(work, "source")
            os.makedirs(control)
            os.makedirs(source)
            for file, data in control_files.items():
                with open(os.path.join(control, file), "wb") as out:
                    out.write(data)
            for file, data in (source_files or {}).items():
                os.makedirs(os.path.dirname(os.path.join(source, file)), exist_ok=True)
                with open(os.path.join(source, file), "wb") as out:
                    out.write(data)
            result = subprocess.run([script, control, source, build, *artefacts],
                                    capture_output=True, text=True)
            passed = result.returncode == 0
            if passed != expect_pass:
                tail = "\n    ".join((result.stdout + result.stderr).strip().splitlines()[-8:])
                failures.append(f"{name}: status {result.returncode}, expected to "
                                f"{'pass' if expect_pass else 'fail'}:\n    {tail}")
            return result

    one, two = b"the first artefact\n", zip_bytes("the second, inside a zip\n")
    files = {"one.txt": one, "two.zip": two}
    make = "mkdir -p out && cp given/one.txt out/one.txt && cp given/two.zip two.zip"
    artefacts = ["out/one.txt", "two.zip"]
    check("the same bytes", files, make, artefacts, True, {f"given/{k}": v for k, v in files.items()})
    check("one byte changed", files, make, artefacts, False,
          {"given/one.txt": b"the first artefacT\n", "given/two.zip": two})
    check("a zip's member changed", files, make, artefacts, False,
          {"given/one.txt": one, "given/two.zip": zip_bytes("the second, inside a zip!\n")})
    check("an artefact the experiment does not make", files, "mkdir -p out && cp given/one.txt out/",
          artefacts, False, {"given/one.txt": one})
    check("an artefact the control lacks", {"one.txt": one}, make, artefacts, False,
          {f"given/{k}": v for k, v in files.items()})

    # What cannot apply here, as the script says: run it once to read its notes.
    result = check("the notes", {"x": b"x\n"}, "printf 'x\\n' > x", ["x"], True)
    not_varied = set(re.findall(r"^  ([a-z ]+): not varied", result.stdout, re.MULTILINE))
    many = {f"many/{name}": b"" for name in "abcdefghijklmnop"}
    for name, note, command in VARIATIONS:
        expect_pass = note in not_varied
        if name == "file order":
            if expect_pass:
                # Two folders may list the same names in different orders anyway.
                print("file order: not varied here, so not tried")
                continue
            with tempfile.TemporaryDirectory() as folder:
                for file in many:
                    open(os.path.join(folder, file.split("/")[1]), "w").close()
                here = subprocess.run(["ls", "-f", folder], capture_output=True)
        else:
            here = subprocess.run(["sh", "-c", command], cwd=tempfile.gettempdir(), capture_output=True)
        check(f"the {name} varied ({'not ' if expect_pass else ''}applied here)",
              {"out.txt": here.stdout}, f"{{ {command}; }} > out.txt", ["out.txt"], expect_pass, many)

    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"{cases - len(failures)} of {cases} cases as expected; not varied here: "
          f"{', '.join(sorted(not_varied)) or 'none'}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
