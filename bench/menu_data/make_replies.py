#!/usr/bin/env python3
"""Writes the replies of a realistic menu start burst to replies/*.json.

Each file is {"event": name, "fields": {...}}: the reply's fields as the
stand-in server writes them (JSON texts inside fields as JSON values; the
benchmark sends them as text). The shapes follow the stand-in server's menu
payloads (server/scenarios/menu); the lists are sized as a player some weeks
into the game sees them: 11 cars, 50 friends, 30 mails, 20 tasks, a board of
200 ranked players, a full shop and the package offers, four chest slots
(closed, unlocking, ready, inert) and the login reply that starts it all.
Run it again after changing a shape: python3 bench/menu_data/make_replies.py
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
SCENARIOS = os.path.join(HERE, "..", "..", "server", "scenarios", "menu")
OUT = os.path.join(HERE, "replies")
NOW = "2024-05-02 09:00:00"
rng = random.Random(7)
NAMES = ["Rhino Rider", "Ice Queen", "Blaze", "Volt", "Panther", "Crane Boss", "Medic", "Saber", "Toxic", "Rocketeer",
         "Archer Ace", "Nitro", "Drift King", "Scrap", "Bolt"]
CARS = list(range(1, 12))


def scenario(event):
    with open(os.path.join(SCENARIOS, event + ".json"), encoding="utf-8") as f:
        return json.load(f)


def name(i):
    return f"{NAMES[i % len(NAMES)]} {i}"


def gift(kind):
    return {"name": ["Coins", "Gems", "Cards"][kind - 1], "description": "", "type": kind,
            "value": rng.choice([50, 100, 200, 300]), "carId": rng.choice(CARS) if kind == 3 else 0, "valueCombo": 0}


def garage():
    cars = []
    for car in CARS:
        cars.append({"carId": car, "num": rng.randint(0, 40), "upgradeNum": rng.choice([10, 20, 50, 100]),
                     "star": rng.randint(1, 5), "nextUpgradeCoin": rng.choice([500, 1000, 2500, 5000]),
                     "durability": rng.randint(40, 100), "skins": [car * 100 + s for s in range(rng.randint(1, 3))],
                     "createDate": f"Apr {car + 2}, 2024 {rng.randint(1, 12)}:{rng.randint(10, 59)}:05 PM"})
    return {"garage": cars}


def friends():
    rows = []
    for i in range(50):
        rows.append({"uId": f"u-friend-{i}", "name": name(i), "rank": rng.randint(1, 12), "score": rng.randint(0, 4000),
                     "combo": 0, "exp": rng.randint(0, 900), "num": rng.randint(1, 11), "state": i % 3 == 0 and 1 or 0,
                     "avatarUrl": f"https://avatars.example.net/{i}.png"})
    return {"friend": rows}


def tasks():
    base = scenario("task")["userTask"]
    lists = {"daily": 8, "weekly": 6, "main": 4, "season": 2}
    task_id = 100
    for key, count in lists.items():
        rows = []
        for i in range(count):
            task_id += 1
            complete = rng.choice([3, 5, 10, 50])
            rows.append({"userTaskId": task_id, "name": f"{key} task {i + 1}", "description": "Win battles", "type": 1 + i % 4,
                         "currentValue": rng.randint(0, complete), "completeValue": complete, "state": i % 3 == 0 and 1 or 0,
                         "reward": 0, "ordering": i + 1, "actionId": 1 + i % 6,
                         "gift": [gift(1 + j % 3) for j in range(rng.randint(1, 3))]})
        base[key] = rows
    return {"userTask": base}


def mails():
    rows = []
    for i in range(30):
        rows.append({"id": 9000 + i, "status": i % 4 == 0 and 1 or 0, "reward": i % 5 == 0 and 1 or 0,
                     "title": f"Season reward {i + 1}", "name": "Game team",
                     "text": "Thank you for playing! Here is a little something for your garage.",
                     "createDate": f"2024-04-{1 + i % 28:02d} 10:00:00",
                     "gift": [{"type": 1 + j % 3, "value": 100 * (j + 1), "carId": rng.choice(CARS), "valueCombo": 0}
                              for j in range(rng.randint(0, 3))]})
    return {"mail": rows, "currentDate": NOW, "type": 1}


def rank_board():
    rows = []
    for i in range(200):
        rows.append({"username": name(i), "position": i + 1, "rank": max(1, 12 - i // 20), "score": 9000 - i * 37,
                     "avatarUrl": f"https://avatars.example.net/r{i}.png", "carNum": rng.randint(1, 11)})
    board = {"currentRank": rows,
             "previousRank": [{"username": name(i + 3), "avatarUrl": "", "rank": 12} for i in range(3)],
             "myRank": {"username": "Player1", "rank": 3, "score": 340, "carNumber": 4, "battleNumber": 44,
                        "killNumber": 151, "winNumber": 25, "position": 1234},
             "endDate": "2024-05-31 23:59:59"}
    return {"rank": board, "type": 2, "season": 1, "region": 1, "currentDate": NOW}


def rank_game():
    tiers = []
    for rank in range(1, 21):
        tiers.append({"minPoint": (rank - 1) * 200, "maxPoint": rank * 200 - 1, "rank": rank,
                      "boxes": [{"type": 1 + b, "valueCombo": 0, "minCoinValue": 50 * rank, "maxCoinValue": 100 * rank,
                                 "minGemValue": rank // 4, "maxGemValue": rank // 2 + 1} for b in range(rank % 3 + 1)]})
    return {"rankGame": tiers}


def shop():
    cars = [{"purchaseId": 300 + i, "carID": 1 + i % 5, "displayType": 3, "quantity": rng.choice([5, 10, 20]),
             "carOwned": rng.randint(0, 30), "itemType": 1, "purchaseValue": rng.choice([500, 900, 1500]),
             "purchaseType": 1 + i % 2, "rewardType": 3, "rewardValue": 10, "description": "Cards of the day",
             "upgradeNum": 20, "isPurchased": i == 0} for i in range(6)]

    def packs(kind, base):
        return [{"purchaseId": base + i, "displayType": 3, "itemType": kind, "purchaseValue": [99, 299, 499, 999, 1999, 4999][i],
                 "purchaseType": 3, "rewardType": kind, "description": f"Pack {i + 1}",
                 "rewardValue": [100, 330, 600, 1300, 2800, 7500][i], "sku": f"com.example.carbattle.pack{base + i}"}
                for i in range(6)]

    chests = [{"id": 1 + i, "name": ["Wood", "Bronze", "Silver", "Gold", "Diamond"][i], "purchaseType": 2,
               "purchaseValue": [20, 60, 120, 250, 500][i], "valueCombo": i, "minCoinValue": 100 * (i + 1),
               "maxCoinValue": 250 * (i + 1), "minGemValue": i, "maxGemValue": 3 * i + 1} for i in range(5)]
    return {"carList": cars, "coinList": packs(1, 400), "gemList": packs(2, 500), "chestList": chests, "comboList": [],
            "gemRefresh": 10, "maxRefresh": 3, "curRefresh": 1, "currentDate": NOW, "nextDate": "2024-05-03 00:00:00",
            "type": 3}


def offers():
    def offer(pid, **extra):
        row = {"purchaseId": pid, "purchaseType": 3, "layoutType": "Layout0" + str(1 + pid % 3),
               "name": f"Offer {pid}", "description": "A limited offer", "endDate": "2024-05-09 00:00:00",
               "purchaseValue": 499 + pid, "salePercent": str(20 + pid % 5 * 10),
               "sku": f"com.example.carbattle.offer{pid}", "rewardValue": 500}
        row.update(extra)
        return row

    return {"carList": [offer(600 + i, carID=1 + i) for i in range(5)],
            "coinList": [offer(610 + i) for i in range(3)],
            "gemList": [offer(620 + i) for i in range(3)],
            "chestList": [offer(630 + i, id=1 + i) for i in range(3)],
            "comboList": [offer(640 + i, gifts=[{"type": 1, "value": 1000}, {"type": 2, "value": 50},
                                                {"type": 3, "value": 10, "carId": 2 + i}]) for i in range(4)],
            "gemRefresh": 10, "maxRefresh": 3, "curRefresh": 0, "currentDate": NOW,
            "nextDate": "2024-05-03 00:00:00", "type": 5}


def tracking_user():
    fields = scenario("tracking_user_get")
    fields["dataUser"]["car_list"] = [
        {"id": 70 + car, "carId": car, "num": 5, "upgradeNum": 20, "star": 2, "createDate": "2024-04-03 10:00:00",
         "nextUpgradeCoin": 1000, "durability": 90, "timeSubtractDurability": 0, "status": 1} for car in CARS]
    return fields


def screen_condition():
    return {"data": {"event_home": ["starter_pack", "daily_gems", "car_offer_3"],
                     "event_shop": ["starter_pack", "chest_sale"], "event_endgame": ["revenge_pack", "car_offer_5"],
                     "event_carlist": ["car_offer_1", "car_offer_2"]}}


def battle_history():
    rows = []
    for i in range(10):
        rows.append({"result": i % 2, "createDate": f"2024-05-01 {18 - i:02d}:05:00",
                     "carList": [{"carId": rng.choice(CARS), "kill": rng.randint(0, 9), "die": rng.randint(0, 6),
                                      "support": rng.randint(0, 9), "score": rng.randint(10, 90)}]})
    return {"history": rows, "currentDate": NOW}


def favorite():
    rows = []
    for car in CARS:
        rows.append({"carId": car, "playingTime": f"0{car % 3}:{10 + car:02d}:40", "lasteduseDate": "2024-05-01 18:20:00",
                     "kill": rng.randint(0, 300), "die": rng.randint(0, 200), "support": rng.randint(0, 200),
                     "battle": rng.randint(1, 90), "winNumber": rng.randint(0, 50)})
    return {"favorite": rows, "currentDate": NOW}


def chest_slots():
    # As the stand-in server lists them (server/scenarios/chests.js): one slot
    # in each state, the unlocking one half way, the ready one at no time left.
    def slot(slot_id, kind, state, remain, max_time, max_gem, cards):
        return {"slotId": slot_id, "type": kind, "state": state, "remainTime": remain, "maxTime": max_time,
                "maxGem": max_gem, "valueCombo": cards, "minCoinValue": 50 * kind, "maxCoinValue": 100 * kind,
                "minGemValue": kind, "maxGemValue": 2 * kind}

    return {"boxList": [slot(1, 1, 0, 3600, 3600, 10, 2), slot(2, 3, 1, 3600, 7200, 24, 5),
                        slot(3, 4, 1, 0, 600, 6, 5), slot(4, 5, 2, 28800, 28800, 48, 9)]}


def login():
    def mode(battles):
        return {"battleNumber": battles, "killNumber": battles * 3, "winNumber": battles // 2, "score": battles * 40}

    game_data = {"coin": 48250, "gem": 315, "currentExp": 420, "upgradeExp": 1200, "level": 14, "serverId": 1,
                 "doubleKillCount": 37, "tripleKillCount": 9, "quartaKillCount": 2, "pentaKillCount": 0,
                 "megaKillCount": 0, "carNumber": 11, "skinNumber": 6, "ioData": mode(96), "teamData": mode(58)}
    return {"uid": "u-bench", "name": "Player1", "avatarUrl": "", "language": 1, "gameData": game_data,
            "maintenance": False}


REPLIES = {
    "garage": garage, "friend": friends, "task": tasks, "mail": mails, "rank": rank_board, "rank_game": rank_game,
    "purchasepack_shop": shop, "purchasepack_offers": offers, "tracking_user_get": tracking_user,
    "tracking_screen_condition": screen_condition, "battle_history": battle_history, "favorite": favorite,
    "boxlist": chest_slots, "login2": login,
}
# Sent as the stand-in server has them.
AS_IS = ["addfriendlist", "addfriend_invitedlist", "main_noti", "dailylogin_get", "dailylogin_collect", "trophies_get",
         "rank_user", "garage_level_get", "garage_slot_get", "video_reward_get", "autobattle_get", "trophies_noti"]


def main():
    os.makedirs(OUT, exist_ok=True)
    for file, make in REPLIES.items():
        event = file.split("_shop")[0].split("_offers")[0]
        with open(os.path.join(OUT, file + ".json"), "w", encoding="utf-8") as f:
            json.dump({"event": event, "fields": make()}, f, indent=1)
            f.write("\n")
    for event in AS_IS:
        with open(os.path.join(OUT, event + ".json"), "w", encoding="utf-8") as f:
            json.dump({"event": event, "fields": scenario(event)}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
