#!/usr/bin/env python3
"""Writes the city's two shop scenes, assets/scenes/TuningShop.json and CarShop.json.

The city's shop doors are named after these scenes. Each holds one ShopSceneManager that ends
online play and goes on into the garage, opened on the shop's menu: the tuning shop on the
current car's upgrades, the car shop on the showroom. Run it from anywhere and commit what it
writes:

    python3 tools/gen_shop_scenes.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
SHOPS = {"TuningShop": "Upgrade", "CarShop": "Cars"}


def scene(menu):
    manager = {"name": "ShopSceneManager",
               "components": [{"type": "ShopSceneManager", "fields": {"garageMenu": menu}}]}
    return {"kind": "scene", "objects": [manager]}


def main():
    for name, menu in SHOPS.items():
        with open(os.path.join(ROOT, "assets", "scenes", name + ".json"), "w") as f:
            json.dump(scene(menu), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
