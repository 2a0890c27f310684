#!/usr/bin/env python3
"""The animator-parameter check against a planted tree: every line marked
`// V` must be reported, and nothing else."""
import json
import os
import re
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "checks",
                      "check_animator_parameters.py")

SOURCES = {
    "bots/planted.cpp": r'''namespace { constexpr const char* kSide = "isLeft"; }
void Planted::Turn() {
  if (eng::Animator* a = anim.get()) a->SetBool("isIdle", true);
  anim->SetBool(kSide, false);
  anim->SetBool("isJump", true);  // V
  anim->SetFloat("isIdle", 1.0f);  // V
  for (std::string_view tab : {"isIdle", "isOops"}) anim->SetBool(tab, true);  // V
  other->SetBool("isIdle", true);  // V
  anim->SetBool(unknown, true);  // V
  collider->SetTrigger(true);
}
''',
    "menu/planted.cpp": r'''void Bar::Apply(const Screen& s) {
  eng::Animator* bar = animTop.get();
  for (const std::string& flag : s.topOn) bar->SetBool(flag, true);  // V
  for (const auto& [name, value] : flags) bar->SetBool(name, value);  // V
}
void Bar::Exit() { SetFlags({{"isTab", false}, {"isGone", true}}); }
''',
}
TABLE = '''bots/planted.cpp anim BotCar
menu/planted.cpp animTop TopBar flag=json:topOn name=calls:SetFlags
'''
ANIMATORS = {
    "BotCar": ["isIdle", "isLeft"],
    "TopBar": ["isTab", "isHome"],
}


def main():
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts", "checks"))
        os.makedirs(os.path.join(root, "content", "animators"))
        os.makedirs(os.path.join(root, "content", "screens"))
        with open(os.path.join(root, "scripts", "checks", "layers.txt"), "w") as f:
            f.write("bots\nmenu\n")
        with open(os.path.join(root, "scripts", "checks", "animator_setters.txt"), "w") as f:
            f.write(TABLE)
        for name, parameters in ANIMATORS.items():
            with open(os.path.join(root, "content", "animators", name + ".json"), "w") as f:
                json.dump({"animator": name, "parameters": [{"name": p, "type": "Bool"} for p in parameters]}, f)
        with open(os.path.join(root, "content", "screens", "screen.json"), "w") as f:
            json.dump({"fields": {"topOn": ["isHome", "isMissing"]}}, f)
        expected = set()
        for path, text in SOURCES.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
            for number, line in enumerate(text.splitlines(), 1):
                if re.search(r"// V$", line):
                    expected.add(f"{path}:{number}")
        run = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        reported = {line.split(": ")[0] for line in run.stdout.splitlines()}
        if reported != expected or run.returncode != 1:
            print("expected:", sorted(expected))
            print("reported:\n" + run.stdout + run.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
