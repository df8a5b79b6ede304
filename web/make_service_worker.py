#!/usr/bin/python3
"""Writes the build's file list (files.json: name to size, for the loading bar) into the build
folder and prints the service worker with that list and a version made from the files' bytes."""
import hashlib
import json
import pathlib
import sys

out = pathlib.Path(sys.argv[1])
template = pathlib.Path(sys.argv[2]).read_text()
names = sorted(p.name for p in out.iterdir() if p.is_file() and p.name not in ("sw.js", "files.json"))
digest = hashlib.sha256()
sizes = {}
for name in names:
    data = (out / name).read_bytes()
    digest.update(name.encode() + b"\0" + data)
    sizes[name] = len(data)
(out / "files.json").write_text(json.dumps(sizes, indent=1))
sys.stdout.write(template.replace("'__VERSION__'", json.dumps("lumbra-" + digest.hexdigest()[:16]))
                 .replace("__FILES__", json.dumps(names + ["files.json"])))
