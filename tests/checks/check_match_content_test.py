#!/usr/bin/env python3
"""The match-content check against a planted tree: each pool tag the code
names and no pool holds, and each match component nothing places, is
reported once; the held, placed and computed ones are not."""
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "checks",
                      "check_match_content.py")

PLANTED = {
    "combat/shots.cpp": r'''
namespace { constexpr const char* kHeld = "Held"; }
struct TagName { static constexpr std::string_view Label = "MissingLabel"; };
void Shoot(ObjectPooler* pool, const std::string& tag) {
  pool->GetPooledObject("MissingLiteral", nullptr);
  pool->GetPooledObject(std::string(TagName::Label), &t);
  pool->GetPooledObject(kHeld, Parent(a, b));
  pool->GetPooledObject(tag, nullptr);
  pool->GetBullet(name + "_" + std::to_string(id), "MissingBullet");
  pool->GetBullet(key, "HeldBullet");
}
''',
    "match/components.cpp": r'''
void Register() {
  eng::scene::Describe<Placed>("Placed").Field("x", &Placed::x);
  eng::scene::Describe<Unplaced>(
      "Unplaced");
}
''',
    "content/scenes/Arena.json": '''{"scene": "Arena", "objects": [{"name": "Pool", "components": [
  {"type": "ObjectPooler", "fields": {"itemsToPool": [{"tag": "Held"}, {"tag": "HeldBullet"}]}}]}]}''',
    "content/templates/things.json": '''{"templates": [{"template": "T", "object": {"name": "T",
  "components": [{"type": "Placed"}]}}]}''',
}

EXPECTED = [
    'combat/shots.cpp:5: pool tag "MissingLiteral": no shipped pool holds it',
    'combat/shots.cpp:6: pool tag "MissingLabel": no shipped pool holds it',
    'combat/shots.cpp:9: pool tag "MissingBullet": no shipped pool holds it',
    'match component "Unplaced" (match/components.cpp:4): no scene or template uses it',
]


def main():
    with tempfile.TemporaryDirectory() as root:
        for path, text in PLANTED.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        run = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        got = run.stdout.splitlines()
        if run.returncode != 1 or got != EXPECTED:
            print("exit", run.returncode, "\n".join(got), run.stderr, sep="\n")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
