#!/usr/bin/env python3
"""Writes content/templates/menu_car_models.json: the menu's car model of each
car type, registered under the model bundle's name ("modelcar/<car>") so that
it stays apart from the match car of the same name."""
import json
import pathlib

CARS = ["Fire", "Rinho", "Lighting", "Panther", "Health", "Poisson", "Saw", "Train", "Ice", "Laze",
        "Archer", "Crane", "Rocket", "Ballon", "Trash", "Sword", "Bullet", "Armor", "Hammer", "Thunder"]
LEVELS = 3


def model(car):
    name = "Car_" + car
    at = "@" + name + "/"
    fields = {
        "listLevel1Objects": [at + "Level1"],
        "listLevel2Objects": [at + "Level2"],
        "listLevel3Objects": [at + "Level3"],
        "listMats": [f"{name}_tier{i}" for i in range(LEVELS)],
        "listSkins": [f"{name}_skin1_tier{i}" for i in range(LEVELS)],
        "listSkins1": [f"{name}_skin2_tier{i}" for i in range(LEVELS)],
        "bodyMesh": at + "Body",
        "engineSound": at + "EngineSound",
        "idleSound": at + "IdleSound",
    }
    sound = {"type": "AudioSource", "fields": {"loop": True}}
    return {"template": "modelcar/" + name, "object": {
        "name": name,
        "components": [{"type": "RotateCarController", "fields": fields}],
        "children": [
            {"name": "Level1"},
            {"name": "Level2", "active": False},
            {"name": "Level3", "active": False},
            {"name": "Body", "components": [{"type": "SkinnedMeshRenderer"}]},
            {"name": "EngineSound", "components": [sound]},
            {"name": "IdleSound", "components": [sound]}]}}


def main():
    out = pathlib.Path(__file__).resolve().parents[2] / "content" / "templates" / "menu_car_models.json"
    lines = [json.dumps(model(car)) for car in CARS]
    out.write_text('{"templates": [\n  ' + ",\n  ".join(lines) + "]}\n")


if __name__ == "__main__":
    main()
