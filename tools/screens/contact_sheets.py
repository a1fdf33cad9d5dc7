#!/usr/bin/env python3
"""Contact sheets of the game's screens: one PNG per screen size with every screen in each language.

  tools/screens/contact_sheets.py BUILD/ghosttracks OUTDIR [--sizes 1080x1920,...] [--langs English,...]

Each screen is drawn headless from a saved game past its first launch with the language stored, then the pictures of
one size are put together with ImageMagick's montage (apt-get install imagemagick). The sheets are for
looking at; keep them out of the repository.
"""
import argparse
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

SCREENS = [
    ("start", "Start", []),
    ("home", "HomeScene", []),
    ("settings", "HomeScene", ["click SettingsButton"]),
    ("collection", "HomeScene", ["click GhostsButton"]),
    ("packs", "SelectLevelPack", []),
    ("levels", "SelectLevel", []),
    ("paged", "LEVEL_SCENE", []),
    ("level1", "LP1_level-1", []),
    ("level8", "LP8_level-1", []),
    ("ghosts", "GhostsScene", []),
    ("ghosts999", "999GhostsScene", []),
]


def primed_store(binary, language, cache):
    """A saved game past its first launch (whose defaults include English) with the language stored."""
    path = os.path.join(cache, language + ".sqlite3")
    if os.path.exists(path):
        return path
    data = tempfile.mkdtemp(dir=cache)
    subprocess.run([binary, "--headless", "--data-dir", data, "--scene", "HomeScene", "--frames", "5"],
                   capture_output=True, timeout=120)
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"))
    db.execute("INSERT OR REPLACE INTO prefs VALUES ('LanguageSaved', 'string', ?)", (language,))
    db.commit()
    db.close()
    shutil.copy(os.path.join(data, "prefs.sqlite3"), path)
    return path


def shoot(binary, size, language, scene, steps, out, safe, cache):
    with tempfile.TemporaryDirectory() as data:
        shutil.copy(primed_store(binary, language, cache), os.path.join(data, "prefs.sqlite3"))
        args = [binary, "--headless", "--data-dir", data, "--scene", scene, "--size", size]
        if safe:
            args += ["--safe-area", safe]
        if steps:
            script = os.path.join(data, "steps.txt")
            with open(script, "w") as f:
                f.write("wait 0.5\n")
                for s in steps:
                    f.write(s + "\nwait 0.7\n")
                f.write("screenshot " + out + "\n")
            args += ["--script", script, "--seconds", "3"]
        else:
            args += ["--frames", "60", "--screenshot", out]
        r = subprocess.run(args, capture_output=True, text=True, timeout=120)
        if r.returncode != 0 or not os.path.exists(out):
            print("failed:", " ".join(args), r.stderr[-400:], file=sys.stderr)
            return False
        return True


def main():
    p = argparse.ArgumentParser()
    p.add_argument("binary")
    p.add_argument("outdir")
    p.add_argument("--sizes", default="1080x1920,1080x2340,1200x1600,1536x2048")
    p.add_argument("--langs", default="English,Hindi,French,Bangla")
    p.add_argument("--screens", default="")
    p.add_argument("--safe-area", default="", help="TOP,BOTTOM pixels kept clear on the tall size")
    a = p.parse_args()
    os.makedirs(a.outdir, exist_ok=True)
    wanted = [s for s in a.screens.split(",") if s]
    cache = tempfile.mkdtemp(prefix="sheets-")
    for size in a.sizes.split(","):
        tiles = []
        for lang in a.langs.split(","):
            for label, scene, steps in SCREENS:
                if wanted and label not in wanted:
                    continue
                out = os.path.abspath(os.path.join(a.outdir, f"{size}-{lang}-{label}.png"))
                safe = a.safe_area if size == "1080x2340" else ""
                if shoot(a.binary, size, lang, scene, steps, out, safe, cache):
                    tiles.append((out, f"{lang} {label}"))
        if not tiles:
            continue
        sheet = os.path.join(a.outdir, f"sheet-{size}.png")
        cols = len(tiles) // len(a.langs.split(",")) or 1
        cmd = ["montage"]
        for path, title in tiles:
            cmd += ["-label", title, path]
        cmd += ["-tile", f"{cols}x", "-geometry", "270x+6+6", "-pointsize", "14", "-background", "#222", "-fill", "#eee", sheet]
        subprocess.run(cmd, check=True)
        print(sheet)


if __name__ == "__main__":
    main()
