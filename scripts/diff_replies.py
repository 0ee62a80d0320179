"""Two builds of dm-json given the same lines, mode by mode: every reply must be
the same text, byte for byte. Used by the diff-*-replies.sh scripts."""
import subprocess


def replies(binary, mode, lines):
    out = subprocess.run([binary] + mode, input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    return out.stdout.split("\n")[:-1]


def compare(old, new, runs, noun, shown=10):
    """runs: (mode arguments, input lines) pairs. Prints what differs (the first
    `shown`, every one when it is None) and a verdict; answers the exit status,
    1 when anything differs."""
    failures = 0
    for mode, lines in runs:
        name = " ".join(mode) or "compute"
        a, b = replies(old, mode, lines), replies(new, mode, lines)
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
