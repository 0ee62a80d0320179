"""Two builds of dm-json given the same lines, mode by mode: every reply must be
the same text, byte for byte. Used by the diff-*-replies.sh scripts."""
import json
import subprocess


def replies(binary, mode, lines, without=()):
    out = subprocess.run([binary] + mode, input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    texts = out.stdout.split("\n")[:-1]
    if not without:
        return texts
    kept = []
    for text in texts:
        try:
            reply = json.loads(text)
        except ValueError:
            kept.append(text)
            continue
        if isinstance(reply, dict):
            for key in without:
                reply.pop(key, None)
        kept.append(json.dumps(reply, ensure_ascii=False, separators=(",", ":")))
    return kept


def compare(old, new, runs, noun, shown=10, without=()):
    """runs: (mode arguments, input lines) pairs. Prints what differs (the first
    `shown`, every one when it is None) and a verdict; answers the exit status,
    1 when anything differs. `without`: members of a reply left out of the
    comparison (a reply's "account", when only its other members are compared)."""
    failures = 0
    for mode, lines in runs:
        name = " ".join(mode) or "compute"
        a, b = replies(old, mode, lines, without), replies(new, mode, lines, without)
        if len(a) != len(lines) or len(b) != len(lines):
            print(f"{name}: {len(lines)} {noun}, {len(a)} and {len(b)} replies")
            failures += 1
            continue
        for line, x, y in zip(lines, a, b):
            if x != y:
                failures += 1
                if shown is None or failures <= shown:
                    print(f"differs {name}: {line!r}\n  old: {x[:300]}\n  new: {y[:300]}")
        print(f"{name}: {len(lines)} {noun}, {sum(len(x) for x in a)} bytes of replies compared")
    print("identical" if failures == 0 else f"{failures} replies differ")
    return 1 if failures else 0
