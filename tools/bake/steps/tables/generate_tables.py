#!/usr/bin/env python3
"""Writes the first version of the designer tables of content/tables that follow a pattern, and the default profile.

The designer tunes the constants below and runs this again; the tables it writes are then tuned cell by cell."""

import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../../..")
TABLES = os.path.join(ROOT, "content/tables")
DATA = os.path.join(ROOT, "content/data")

# The stat columns, in the order of every stat table. The level and star tables are baked from StatCurves.xml.
STAT_COLUMNS = ["Hp", "Damage", "PhysicsInjury", "PowerInjury", "PhysicsPenetration", "PowerPenetration", "Crit",
                "CritResist", "CritDamage", "Hit", "Dodge", "CoolTime", "MoveSpeed", "CoinCount"]


def write(name, header, rows, note=None):
    with open(os.path.join(TABLES, name + ".csv"), "w", encoding="utf-8", newline="") as f:
        f.write(",".join(header) + "\n")
        if note:
            f.write(",".join(note) + "\n")
        for row in rows:
            cells = [str(c) for c in row]
            assert len(cells) == len(header), (name, row)
            for c in cells:
                assert "," not in c and "\n" not in c, (name, c)
            f.write(",".join(cells) + "\n")


def num(x):
    x = round(x, 2)
    return str(int(x)) if x == int(x) else str(x)


# ---- Mechas: id, code, name, kind, quality, colours for the description, base speeds.
# The last number is the ground speed in units a second: the move clips are made for 0.4, and the monsters walk at
# 0.4 to 0.6.
MECHAS = [
    (1, "A1", "赤铸", "Strength", "Rare", "红金重甲，双拳与导弹舱", 1.2, 1.0, 0.48),
    (2, "A2", "黑曜重锤", "Strength", "Epic", "黑橙巨锤，一击震裂地面", 1.4, 0.9, 0.43),
    (4, "B1", "苍隼", "Agility", "Rare", "蓝白轻翼，双刃疾斩", 0.8, 1.3, 0.6),
    (5, "B2", "紫电游刃", "Agility", "Epic", "紫银鳍刃，闪身连斩", 0.7, 1.4, 0.65),
    (7, "C1", "翠环", "Energy", "Rare", "绿白浮环，法杖引导能量", 1.0, 1.1, 0.53),
    (8, "C2", "金曦炮", "Energy", "Epic", "白金核心，聚能主炮", 1.1, 1.0, 0.5),
]
PARTS = [(1, "Head", "头部"), (2, "Chest", "胸甲"), (3, "Hand", "武装"), (4, "Loin", "腰甲"), (5, "Foot", "腿甲")]

def mecha_tables():
    parts_rows, data_rows, skill_rows = [], [], []
    plan_need = [10, 15, 30, 60, 100]
    coin_band = [30, 60, 100, 160, 240]
    for m in MECHAS:
        mid, code, name, kind, quality, desc, cool, atk_speed, move = m
        data_rows.append([mid, "mecha_" + code, name, f"{name}：{desc}。", kind, quality, "Mecha_" + code, 5000,
                          cool, atk_speed, move, "MechaExpMaterial_" + kind])
        for pid, ptype, pname in PARTS:
            part_id = mid * 10 + pid
            parts_rows.append([part_id, f"{name}·{pname}", f"{name}的{pname}，升级可提升{ {1: '生命值', 2: '双防', 3: '攻击力', 4: '物理穿透', 5: '能量穿透'}[pid]}。",
                               f"plan_{code}_{pid}", f"part_{code}_{pid}", f"part_{code}_{pid}_off", ptype, quality, 50,
                               "|".join(str(n) for n in plan_need), 4000 + part_id]
                              + plan_need + coin_band)
        for slot in range(1, 6):
            skill_rows.append([mid * 10 + slot, f"{code}_Skill{slot}", MECHA_SKILLS[code][slot - 1][0],
                               f"skill_{code}_{slot}", MECHA_SKILLS[code][slot - 1][1],
                               "技能", 400 + slot * 200, 1.22, 20,
                               "伤害*范围" if slot > 1 else "伤害"])
    # MechaPartLevelData and MechaPartStarData are baked from StatCurves.xml.
    write("MechaData", ["Id", "UIIconName", "Name", "MechaDesc", "MechaProperty", "QualityType", "MechaPrefabName",
                        "BaseCritDamage", "BaseCoolTime", "BaseAttackSpeed", "BaseMoveSpeed", "MechaMaterialType"],
          data_rows)
    write("MechaPartsData", ["Id", "Name", "MechaDesc", "MechaPlanIconName", "UIIconName", "UnEquipUIIconName",
                             "Type", "QualityType", "MaxGrade", "UpgradeNeedPropCountArr", "StarUpgradeMechaPlanID"]
          + [f"Star{i}UpgradeNeedPropCount" for i in range(5)] + [f"Grade{i}UpgradeConsumeCoin" for i in range(5)],
          parts_rows)
    write("MechaSkillData", ["Id", "Name", "SkillName", "UIIconName", "SkillDesc", "Type", "BaseSkillConsumeCoinCount",
                             "SkillConsumeCoinGrowthPrecent", "SkillMaxGrade", "SkillDamageDesc"], skill_rows)


MECHA_SKILLS = {
    "A1": [("铁拳冲击", "向正前方轰出一记力场铁拳"), ("三连重击", "两记勾拳接一记上勾拳"), ("导弹齐射", "肩部导弹舱向四周齐射五枚导弹"), ("旋风铁拳", "张开双拳高速旋转，每一圈都击退触及的敌人"), ("烈焰震地", "双拳砸向地面，爆炸后留下三团烈火")],
    "A2": [("重锤横扫", "战锤劈向前方扇形区域"), ("跳弹炮", "肩炮射出一发在敌人间来回弹跳的炮弹"), ("回旋战锤", "抡起战锤原地回旋，横扫周围的敌人"), ("布雷阵", "在身边撒下地雷，踩中的敌人被炸倒"), ("毁灭重锤", "重锤砸出冲击波，拖拽沿途的敌人后爆裂")],
    "B1": [("弧光突袭", "隐去身形沿弧线突进，斩穿目标"), ("飞刃环", "向四周甩出一圈飞刃"), ("疾风六连斩", "向前方扇形区域快速斩击六次"), ("刃舞", "在身周卷起刀刃风暴"), ("瞬影爆斩", "无敌状态下向前连续冲击，最后在四周爆发")],
    "B2": [("紫电斩", "贴近目标，连斩两刀"), ("隐雷散射", "隐去身形，再向前方扇形射出雷弹"), ("雷影连击", "一斩、隐身乱舞、后跳，再突进斩穿敌人"), ("四重雷爆", "原地引发四次雷霆爆炸"), ("幻影分身", "召唤一个分身并肩作战")],
    "C1": [("眩光力场", "向前抛出持续伤害的眩晕光环"), ("光镖齐射", "先右后左，两轮光镖齐射"), ("迟缓光球", "向前滚出减速光球，到尽头或撞墙时爆裂"), ("聚能光束", "右手射出光束，震退范围内的所有敌人"), ("星核爆发", "无敌蓄能，然后向四周释放眩晕冲击")],
    "C2": [("链式电弧", "展开力场，向场内每个敌人连出光束"), ("追踪炮弹", "三枚导弹分左、右、上三路追向目标"), ("脉冲光环", "身周光环向外扩张，再收回原处"), ("引力奇点", "在前方生成吸引并减速敌人的黑洞，随后爆裂"), ("连锁电击", "电圈依次电击一个个锁定的目标")],
}

# ---- Heroes.
HEROES = [
    (1, "Marek", "马雷克", "年轻的突击驾驶员，擅长与力量型机甲融合", "character_marek", 1),
    (2, "Tolvi", "托尔维", "冷静的侦察兵，身手敏捷", "character_tolvi", 4),
    (3, "Brenn", "布伦", "前线工程师，能量回路的行家", "character_brenn", 7),
    (4, "Kasso", "卡索", "沉默的老兵，身经百战", "character_kasso", 2),
    (5, "ZenthFather", "泽恩长老", "Zenth星球最年长的驾驶大师，夺回星球的引路人", "character_zenthfather", 8),
]


def hero_tables():
    data_rows, upgrade_rows, skill_rows, bond_rows = [], [], [], []
    for hid, code, name, desc, icon, mecha in HEROES:
        data_rows.append([hid, name, desc, icon, "Character_" + code, 1, 5, 1, 50, 200, 1.1,
                          0 if hid == 1 else 800 + hid * 400])
        upgrade_rows.append([hid, name, 200, 1.1] + [3051] * 4 + [5, 10, 20, 40, 60] + [2000, 5000, 12000, 30000, 60000])
        for slot in range(1, 6):
            sname, sdesc = HERO_SKILLS[code][slot - 1]
            mats = []
            for n in range(1, 11):
                mats += ["3061|1001", f"{n * 2}|{n * 1000}"]
            skill_rows.append([hid * 10 + slot, f"hskill_{code}_{slot}", sname, "Passive" if slot > 2 else "Active",
                               sdesc, 10] + mats)
        for hs in range(1, 6):
            for ms in range(1, 6):
                bonus = 0.02 * (hs + ms)
                bond_rows.append([f"{hid}*{hs}*{mecha}*{ms}", num(2000 * bonus), num(200 * bonus), num(80 * bonus),
                                  num(80 * bonus), num(50 * bonus), num(50 * bonus), 0, 0, 0, 0, 0, 0, 0, 0])
    write("CharacterData", ["Id", "Name", "Desc", "IconName", "ModelPrefabName", "StarGrade", "MaxStarGrade", "Grade",
                            "MaxGrade", "BaseUpgradeExp", "UpgradeExpGrowthPercent", "UnLockPrice"], data_rows)
    # CharacterLevelData and CharacterStarData are baked from StatCurves.xml.
    write("CharacterRelateMechaData", ["Id"] + STAT_COLUMNS, bond_rows)
    write("CharacterUpgradeData", ["Id", "Name", "BaseUpgradeExp", "UpgradeExpGrowthPercent"]
          + [f"Star{i}UpgradeMaterialID" for i in range(2, 6)] + [f"Star{i}UpgradeMaterialCount" for i in range(1, 6)]
          + [f"Star{i}UpgradeConsumeCoin" for i in range(1, 6)], upgrade_rows)
    header = ["Id", "SkillIcon", "SkillName", "SkillType", "SkillDesc", "BaseSkillMaxGrade"]
    for n in range(1, 11):
        header += [f"UpgradeSkill{n}MaterialArr", f"UpgradeSkill{n}MaterialCount"]
    write("CharacterSkillData", header, skill_rows)


HERO_SKILLS = {
    "Marek": [("突击指令", "融合后攻击力提升"), ("铁壁", "受到致命伤害时短暂无敌"), ("怒火", "生命越低攻击越高"),
              ("重装专精", "力量型机甲伤害提升"), ("不屈", "复活后获得护盾")],
    "Tolvi": [("侦察", "暴击率提升"), ("迅捷", "移动速度提升"), ("弱点洞察", "暴击伤害提升"), ("疾行专精", "敏捷型机甲伤害提升"),
              ("幻影步", "闪避后下一击必定暴击")],
    "Brenn": [("回路调校", "技能冷却缩短"), ("能量护盾", "开场获得护盾"), ("过载", "能量伤害提升"), ("能源专精", "能源型机甲伤害提升"),
              ("共振", "技能命中回复生命")],
    "Kasso": [("老兵直觉", "命中提升"), ("坚守", "双防提升"), ("反击", "受击时有几率反击"), ("战场经验", "获得的经验提升"),
              ("最后防线", "生命低于三成时防御大增")],
    "ZenthFather": [("长老的教诲", "全属性提升"), ("泽恩之心", "生命上限提升"), ("古老智慧", "技能伤害提升"),
                    ("万能融合", "与任何机甲融合都有加成"), ("夺回家园", "对首领伤害提升")],
}

# ---- Items.
QUALITY_NAMES = ["普通", "高级", "稀有", "史诗", "传说"]
QUALITY_TYPES = ["Common", "High", "Rare", "Epic", "Legend"]
CHIP_QUALITIES = ["Common", "Rare", "Epic", "Legendary"]
CHIP_QUALITY_NAMES = ["普通", "稀有", "史诗", "传说"]
CHIP_STATS = [(1, "HP", "生命", 200, 40), (2, "ATK", "攻击", 20, 4), (3, "Hit", "命中", 30, 6), (4, "Dodge", "闪避", 20, 4),
              (5, "PhysicalPenetrate", "物穿", 15, 3), (6, "EnergyPenetrate", "能穿", 15, 3),
              (7, "CritResist", "暴抗", 30, 6), (8, "CriticalDamage", "暴伤", 40, 8)]


def items():
    rows = []

    def add(pid, name, quality, ptype, icon, desc, sell, prefab="PropItem", event=""):
        rows.append([pid, name, quality, ptype, len(rows) + 1, icon, desc, 0, sell, prefab, event])

    add(1001, "金币", "Common", "Property", "icon_coin", "通用货币，用于升级与购买", 0)
    add(1002, "钻石", "Epic", "Property", "icon_jewel", "珍贵的钻石，可购买稀有物品", 0)
    add(1003, "泽恩币", "Rare", "Property", "icon_token", "泽恩商店的专用代币", 0)
    add(1004, "体力", "Common", "Property", "icon_vitality", "进入关卡需要消耗体力", 0)
    add(1005, "普通召唤券", "High", "Property", "icon_summon_normal", "可进行一次普通召唤", 0)
    add(1006, "传说召唤券", "Legend", "Property", "icon_summon_legend", "可进行一次传说召唤", 0)
    add(1007, "会员经验", "Epic", "Property", "icon_vipexp", "提升会员等级的经验", 0)
    for q in range(1, 6):
        add(2000 + q, f"{QUALITY_NAMES[q - 1]}经验核心", QUALITY_TYPES[q - 1], "ExpCore", f"icon_expcore_{q}",
            f"使用后为驾驶员增加{[100, 300, 800, 2000, 5000][q - 1]}点经验", 20 * q, event="UseExpCore")
    for kind, kname in [(1, "力量"), (2, "敏捷"), (3, "能源")]:
        for q in range(1, 6):
            add(3000 + kind * 10 + q, f"{QUALITY_NAMES[q - 1]}{kname}合金", QUALITY_TYPES[q - 1], "Material",
                f"icon_material_{kind}_{q}", f"{kname}型机甲部件的升级材料", 15 * q)
    add(3041, "万能合金", "Legend", "Material", "icon_material_4", "任意机甲部件都可使用的升级材料", 200)
    add(3051, "驾驶员星徽", "Epic", "Material", "icon_starmaterial", "提升驾驶员星级的材料", 100)
    add(3061, "技能晶片", "Rare", "Material", "icon_skillmaterial", "提升驾驶员技能等级的材料", 50)
    for m in MECHAS:
        for pid, ptype, pname in PARTS:
            add(4000 + m[0] * 10 + pid, f"{m[2]}·{pname}图纸", m[4], "MechaPlan", f"plan_{m[1]}_{pid}",
                f"用于建造或升星{m[2]}的{pname}", 50)
    add(4111, "万能图纸", "Legend", "MechaPlan", "plan_all", "可代替任意机甲部件的图纸用于升星", 200)
    for sid, stype, sname, base, step in CHIP_STATS:
        for q in range(1, 5):
            add(5000 + sid * 10 + q, f"{CHIP_QUALITY_NAMES[q - 1]}{sname}芯片", ["Common", "Rare", "Epic", "Legend"][q - 1],
                "Chip", f"chip_{sid}_{q}", f"装备在机甲上提升{sname}", 100 * q, prefab="ChipItem")
    add(6001, "经验宝箱", "Rare", "TreasureBox", "box_exp", "打开可获得经验核心", 0, event="OpenBox")
    add(6002, "材料宝箱", "Rare", "TreasureBox", "box_material", "打开可获得升级材料", 0, event="OpenBox")
    add(6003, "芯片宝箱", "Epic", "TreasureBox", "box_chip", "打开可获得芯片", 0, event="OpenBox")
    add(7011, "竞技场门票", "Rare", "Ticket", "ticket_pvp", "进入竞技场挑战需要消耗", 0)
    add(7021, "扫荡券", "High", "Ticket", "ticket_sweep", "可直接扫荡已通关的关卡", 0)
    for n in range(1, 4):
        add(7030 + n, f"{QUALITY_NAMES[n]}驾驶员特训券", QUALITY_TYPES[n], "Ticket", f"ticket_hero_{n}", "用于驾驶员特训", 0)
    for n in range(1, 4):
        add(7040 + n, f"{QUALITY_NAMES[n]}机甲改造券", QUALITY_TYPES[n], "Ticket", f"ticket_mecha_{n}", "用于机甲改造", 0)
    for q, (name, amount) in enumerate([("小型能量饮料", 30), ("中型能量饮料", 60), ("大型能量饮料", 120)], 1):
        add(8000 + q, name, QUALITY_TYPES[q], "Recover", f"icon_recover_{q}", f"使用后恢复{amount}点体力", 0,
            event="UseRecover")
    write("PropData", ["Id", "Name", "PropQualityType", "PropType", "MapIndex", "IconName", "PropDesc",
                       "EffectValuePercent", "SellPrice", "ItemPrefabName", "Event"], rows)
    return [r[0] for r in rows]


def other_item_tables():
    write("ExpCoreData", ["Id", "Name", "AddExpValue", "UIIconName", "QualityType"],
          [[q, f"{QUALITY_NAMES[q - 1]}经验核心", [100, 300, 800, 2000, 5000][q - 1], f"icon_expcore_{q}",
            QUALITY_TYPES[q - 1]] for q in range(1, 6)])
    rows = []
    for kind, kname, kt in [(1, "力量", "MechaExpMaterial_Strength"), (2, "敏捷", "MechaExpMaterial_Agility"),
                            (3, "能源", "MechaExpMaterial_Energy")]:
        for q in range(1, 6):
            rows.append([kind * 10 + q, [60, 180, 480, 1200, 3000][q - 1], kt, f"icon_material_{kind}_{q}",
                         f"{QUALITY_NAMES[q - 1]}{kname}合金", QUALITY_TYPES[q - 1], "Material", f"{kname}型部件的升级材料",
                         "PropItem"])
    rows.append([41, 2400, "MechaExpMaterial_AllPowerful", "icon_material_4", "万能合金", "Legend", "Material",
                 "任意部件的升级材料", "PropItem"])
    write("MechaUpgradeMaterialData", ["Id", "BaseExpValue", "MechaKindType", "IconName", "Name", "QualityType",
                                       "PropType", "Desc", "ItemPrefabName"], rows)
    kinds = ["Strength", "Agility", "Energy", "AllPowerful"]
    beats = {("Strength", "Agility"), ("Agility", "Energy"), ("Energy", "Strength")}
    write("MechaTypeDamageData", ["Id"] + kinds,
          [[a] + [0.15 if (a, b) in beats else (0.05 if a == "AllPowerful" else 0) for b in kinds] for a in kinds])
    chip_rows = []
    for sid, stype, sname, base, step in CHIP_STATS:
        for q in range(1, 5):
            f = [1, 1.6, 2.5, 4][q - 1]
            chip_rows.append([5000 + sid * 10 + q, f"{CHIP_QUALITY_NAMES[q - 1]}{sname}芯片", f"提升机甲的{sname}", stype,
                              CHIP_QUALITIES[q - 1], f"chip_{sid}_{q}", num(base * f), num(step * f)])
    write("ChipData", ["Id", "Name", "Desc", "AttributeType", "QualityType", "UIIconName", "BaseAttrVal",
                       "AddAttrVal"], chip_rows)
    write("ChipExpData", ["Id"] + CHIP_QUALITIES,
          [[lv] + [int(20 * f * 1.6 ** lv) for f in (1, 1.5, 2.2, 3.2)] for lv in range(0, 10)])
    write("ChipExploreData", ["Id", "Name", "Desc", "Weight", "ProductType", "ProductWeight", "CostCoin", "CostJewel"],
          [[1, "废墟搜寻", "在废墟中搜寻芯片", 55, "Common|Rare", "80|20", 2000, 0],
           [2, "残骸拆解", "拆解机械残骸寻找芯片", 30, "Common|Rare|Epic", "50|40|10", 5000, 0],
           [3, "深层探索", "深入蜂群巢穴寻找芯片", 12, "Rare|Epic|Legendary", "60|32|8", 0, 50],
           [4, "核心回收", "回收蜂群核心中的芯片", 3, "Epic|Legendary", "70|30", 0, 120]])
    names = [("雷霆", "Volt"), ("夜枭", "Owl"), ("铁砧", "Anvil"), ("霜狼", "Snowfang"), ("赤星", "Redstar"),
             ("苍穹", "Azure"), ("流火", "Ember"), ("孤鹰", "Lonehawk"), ("暗礁", "Reef"), ("晨曦", "Dawn"),
             ("玄武", "Bastion"), ("白夜", "Whitenight"), ("疾风", "Gale"), ("钢心", "Ironcore"), ("碎星", "Starbreak"),
             ("极光", "Aurora"), ("沙暴", "Sandstorm"), ("炽焰", "Blaze"), ("寒霜", "Rime"), ("星尘", "Stardust"),
             ("破晓", "Daybreak"), ("幽影", "Shade"), ("惊雷", "Thunder"), ("磐石", "Bedrock"), ("长风", "Longwind"),
             ("烈阳", "Scorch"), ("银翼", "Silverplume"), ("黑潮", "Blackcurrent"), ("天枢", "Pivot"), ("远航", "Voyager")]
    write("AINameData", ["Id", "cn", "es"], [[i + 1, cn + "驾驶员", es] for i, (cn, es) in enumerate(names)])
    write("PlayerIconData", ["Id", "Name", "UIIconName"],
          [[i + 1, n, f"head_{i + 1}"] for i, n in enumerate(["马雷克", "托尔维", "布伦", "卡索", "泽恩长老", "赤铸", "苍隼", "翠环"])])


# ---- Levels.
CHAPTERS = [(1, "轨道船坞", "Blue", "chapter_dock"), (2, "研究堡垒", "White", "chapter_citadel"),
            (3, "沙漠遗迹", "Sand", "chapter_dig"), (4, "极地中继站", "Ice", "chapter_relay"),
            (5, "反应堆核心", "Fire", "chapter_core")]
LEVEL_NAMES = {
    1: ["登舰", "货舱突围", "塔架之间", "灯光走廊", "泊位争夺", "失控吊臂", "船坞深处", "指挥舱", "夺回船坞"],
    2: ["白瓷大厅", "拱廊", "玻璃培养槽", "实验区", "隔离门", "数据库", "中庭", "钟塔", "堡垒之主"],
    3: ["沙丘", "岩层裂谷", "残骸坟场", "输油管道", "挖掘坑", "古代遗物", "沙暴", "地下神殿", "沙海之王"],
    4: ["雪原", "冰晶洞窟", "冻结桅杆", "中继塔", "冰湖", "暴风雪", "极夜", "信号站", "寒冰巨像"],
    5: ["玄武岩台地", "格栅通道", "熔岩渠", "冷却塔", "余烬", "核心外环", "熔炉", "反应堆", "蜂群之心"],
}
DIFFICULTY_NAMES = ["简单", "普通", "困难", "噩梦", "地狱"]
STORY_MECHA = {1: 1, 2: 4, 3: 7, 4: 2, 5: 5}


def level_tables():
    rows, dialog_rows = [], []
    for d in range(1, 6):
        for c, cname, look, sprite in CHAPTERS:
            for lv in range(1, 10):
                lid = 1000 + d * 100 + c * 10 + lv
                tier = (d - 1) * 5 + (c - 1)
                coin_lo = 200 + tier * 80 + lv * 20
                mecha = STORY_MECHA[c] if d < 3 else [1, 2, 4, 5, 7, 8][(c + lv) % 6]
                plan = 4000 + mecha * 10 + (lv - 1) % 5 + 1
                ids = [1001, 2001 + min(4, tier // 5), 3000 + (c % 3 + 1) * 10 + min(5, 1 + tier // 5)]
                # Every win brings exp cores and alloy: the growth that keeps a player who pays nothing in step with
                # the levels comes from them.
                counts = [f"{coin_lo}-{coin_lo * 2}", "3-6", "6-10"]
                chances = [100, 100, 100]
                if lv == 9:
                    ids.append(1002)
                    counts.append("10-21")
                    chances.append(100)
                boss = lv == 9
                rows.append([lid, LEVEL_NAMES[c][lv - 1] + ("" if d == 1 else f"（{DIFFICULTY_NAMES[d - 1]}）"),
                             f"{cname}第{lv}关：{'击败守卫此地的首领' if boss else '清除蜂群的先锋'}。", f"level_{c}_{lv}",
                             "|".join(map(str, ids)), "|".join(counts), "|".join(map(str, chances)), 3, plan,
                             100 if lid == 1111 else (60 if boss else 40), 40 + tier * 12 + lv * 3,
                             20 + tier * 6 + lv, 6 if d < 3 else 8, 0, 1, 20, "True"])
                if d == 1 and lv in (1, 9):
                    start = f"head_1&left&{'我们回来了，' + cname + '！' if lv == 1 else '首领就在前面，准备融合！'}|head_5&right&{'小心蜂群的埋伏。' if lv == 1 else '为了Zenth星球，前进！'}"
                    end = f"head_5&right&{'干得好，继续前进。' if lv == 9 else '这里安全了。'}"
                    dialog_rows.append([lid, start, end, f"{cname}{lv}"])
    instances = [(1, "金币试炼", "instance_coin", 1001), (2, "经验试炼", "instance_exp", 2002),
                 (3, "合金试炼", "instance_material", 3013)]
    for c, name, sprite, prop in instances:
        for lv in range(1, 4):
            lid = 2100 + c * 10 + lv
            formula = {1001: f"{0.8 + lv * 0.04:.2f}*2", 2002: f"{0.3 + lv * 0.03:.2f}*4", 3013: f"{0.3 + lv * 0.03:.2f}*5"}[prop]
            rows.append([lid, f"{name}·{['初级', '中级', '高级'][lv - 1]}", f"每日限次的{name}，战力越高收获越多。",
                         f"{sprite}_{lv}", f"{prop}|1001", f"{formula}|0.5*1", "", 0, 4011, 0, 30 * lv, 20 * lv, 8, 3,
                         0, 0, "False"])
    bosses = [("铁颚", "A1"), ("雪鸮", "B1"), ("翠影", "C1"), ("黑曜暴君", "A2"), ("紫电魅影", "B2"), ("金曦审判者", "C2"),
              ("蜂群督军", "A2"), ("冰封统领", "B2"), ("熔核巨兽", "C2"), ("蜂后", "A1")]
    challenge_rows = []
    for n, (bname, code) in enumerate(bosses, 1):
        lid = 3000 + n
        rows.append([lid, f"首领挑战·{bname}", f"挑战首领{bname}，它的强度随你的战力变化。", f"boss_{n}",
                     "1002|1001|3041", f"{10 + n * 2}|0.7*1|{1 + n // 4}", "", 0, 4111, 0, 60 + n * 10, 40 + n * 5,
                     10, 0, 0, 0, "True"])
        commend = {"A": "4|5", "B": "7|8", "C": "1|2"}[code[0]]
        challenge_rows.append([n, bname, f"Boss{n}", f"boss_{n}", f"Lv.{n * 5}", commend, "1002|1001|3041"])
    rows.append([4000, "竞技场", "与其他驾驶员的机甲一决高下。", "level_pvp", "", "", "", 0, 4111, 0, 0, 0, 0, 0, 0, 0, "False"])
    write("UILevelData", ["Id", "Name", "Desc", "LevelIcon", "RewardPropID", "RewardPropCount", "RewardProbality",
                          "MechaPlanDailyCount", "MechaPlanID", "MechaPlanProbility", "PlayerExp", "AccountExp",
                          "CostStength", "BaseChallengeTime", "IsCanReborn", "RebornGem", "IsShowFit"], rows)
    write("LevelDialogData", ["Id", "LevelStartDialog", "LevelEndDialog", "Note"], dialog_rows)
    write("ChallengeLevelData", ["Id", "BossName", "LevelBossId", "SpriteName", "BossGrade", "CommendMecha",
                                 "CommendRewardProp"], challenge_rows)
    write("InstanceData", ["Id", "InstanceName", "SpriteName"], [[c, n, s] for c, n, s, p in instances])
    write("StoryChapterData", ["Id", "ChapterName", "SpriteName"], [[c, n, s] for c, n, look, s in CHAPTERS])


def mission_tables():
    daily = [(1, "AccomplishAll", 8, "今日全勤", "完成其余8个每日任务", "1002", "50", "OnAllMissionClick"),
             (2, "Pvp", 3, "竞技挑战", "进行3次竞技场挑战", "1001|7011", "3000|1", "OnPvpClick"),
             (3, "ChapterLevel", 5, "征战剧情", "通关5次剧情关卡", "1001|2001", "5000|3", "OnChapterClick"),
             (4, "CoinLevel", 1, "金币试炼", "通关1次金币试炼", "1001", "3000", "OnInstanceClick"),
             (5, "CharacterLevel", 1, "经验试炼", "通关1次经验试炼", "2002", "2", "OnInstanceClick"),
             (6, "MechaLevel", 1, "合金试炼", "通关1次合金试炼", "3012", "3", "OnInstanceClick"),
             (7, "ExChanllenge", 1, "首领挑战", "击败1次挑战首领", "1002", "20", "OnBossClick"),
             (8, "CharacterExpImp", 2, "驾驶员特训", "为驾驶员使用2次经验核心", "1001", "2000", "OnCharacterClick"),
             (9, "MechaPartExpImp", 3, "部件强化", "强化3次机甲部件", "1001|3011", "2000|3", "OnMechaClick")]
    write("MissionData", ["Id", "MissionType", "TargetCount", "Title", "Desc", "RewardIdArr", "RewardCountArr", "Event"],
          [list(d) for d in daily])
    guides = [("BattleGuide", 1, "初次出击", "完成第一场战斗"), ("MechaGuide", 1, "部件升级", "升级一次机甲部件"),
              ("MechaPartsImprovementGuide", 1, "部件升星", "为机甲部件升星"), ("MechaImprovementGuide", 1, "机甲突破", "完成一次机甲突破"),
              ("CharacterGuide", 1, "驾驶员成长", "为驾驶员使用经验核心"), ("CharacterImprovementGuide", 1, "驾驶员升星", "提升驾驶员星级"),
              ("AchievementGuide", 1, "查看成就", "打开成就界面"), ("MechaSkillUpgradeGuide", 1, "技能升级", "升级一次机甲技能"),
              ("ChipGuide", 1, "芯片探索", "进行一次芯片探索"), ("BossChallengeGuide", 1, "首领挑战", "完成首领挑战引导"),
              ("DailyInstanceGuide", 1, "每日试炼", "完成每日试炼引导"), ("PvpGuide", 1, "竞技场", "完成竞技场引导")]
    for c, l in [(1, 3), (1, 4), (1, 5), (1, 6), (1, 7), (1, 9), (2, 2), (2, 5), (2, 7), (2, 9), (3, 2), (3, 5), (3, 7), (3, 9)]:
        guides.append((f"Level{c}_{l}End", 1, f"通关{c}-{l}", f"通关剧情第{c}章第{l}关"))
    rows = []
    for i, (t, target, title, desc) in enumerate(guides, 1):
        part = (i - 1) % 5 + 1
        # The story's milestones up to the end of chapter 2 also give five blueprints of the next first mecha's part
        # (A1 -> B1 -> C1 -> A1): ten of each part, a second mecha built by the end of chapter 2.
        nxt = {1: 4, 4: 7, 7: 1}
        second = t.startswith("Level1_") or t.startswith("Level2_")
        groups = "*".join(f"1001|{4000 + m * 10 + part}" + (f"|{4000 + nxt[m] * 10 + part}" if second else "")
                          for m in (1, 4, 7))
        rows.append([i, t, target, title, desc, groups, f"{1000 + i * 200}|{2 + i // 6}" + ("|5" if second else "")])
    write("GuideMissionData", ["Id", "GuideMissionType", "TargetCount", "Title", "Describe", "RewardIdArr",
                               "RewardCountArr"], rows)
    ach = []
    names = {"Get1StarCharacter": "招募驾驶员", "Get2StarCharacter": "二星驾驶员", "Get3StarCharacter": "三星驾驶员",
             "Get4StarCharacter": "四星驾驶员", "Get5StarCharacter": "五星驾驶员", "CharacterSkillImp": "技能精通",
             "Get1StarMecha": "机甲收藏家", "Get2StarMecha": "二星机甲", "Get3StarMecha": "三星机甲", "Get4StarMecha": "四星机甲",
             "Get5StarMecha": "五星机甲", "MechaSkillImp": "机甲技能", "GetCommonChip": "普通芯片", "GetRareChip": "稀有芯片",
             "GetEpicChip": "史诗芯片", "ChapterLevel": "百战"}
    for t, title in names.items():
        targets = [1, 3, 5] if t not in ("ChapterLevel", "CharacterSkillImp", "MechaSkillImp") else [10, 50, 200]
        for step, target in enumerate(targets, 1):
            ach.append([len(ach) + 1, t, step, "True", target, f"{title}{['I', 'II', 'III'][step - 1]}",
                        f"累计达成{target}次：{title}", "1002|1001", f"{10 * step}|{2000 * step}"])
    write("AchievementData", ["Id", "AchieveType", "MapIndex", "IsCumulative", "TargetCount", "Title", "Desc",
                              "RewardIdArr", "RewardCountArr"], ach)


def vip_table():
    money = [6, 30, 98, 198, 328, 648, 1000, 2000, 5000, 10000]
    rows = []
    for lv, m in enumerate(money, 1):
        rows.append([lv, f"VIP{lv}", f"体力上限+{lv * 10}\\每日试炼次数+{(lv + 1) // 2}\\剧情金币加成{lv * 5}%", m,
                     "1001|1004", f"{lv * 5000}|{20 + lv * 5}", "每日福利", "每日可领取一次",
                     "1002|3041|4111", f"{lv * 50}|{lv}|{max(1, lv // 2)}", f"VIP{lv}特惠礼包", "限购一次的超值礼包",
                     num(max(1.0, 5 - lv * 0.3)), lv * 100, (lv + 1) // 2, (lv + 1) // 2, lv // 2, lv * 10,
                     num(lv * 0.02), num(lv * 0.05), lv // 2, 1 + lv // 3, lv // 3, num(lv * 0.05), num(1 + lv * 0.1),
                     "True" if lv >= 3 else "False", "True" if lv >= 5 else "False"])
    write("VipData", ["Id", "VipLevel", "VipDesc", "Money", "AddPropId", "AddPropCount", "AddName", "AddDesc",
                      "GiftPropId", "GiftPropCount", "GiftName", "GiftDesc", "GiftDiscount", "GiftCost",
                      "AddTranscriptCoinTimes", "AddTranscriptCharTimes", "AddTranscriptMechaTimes", "AddStrengh",
                      "AddLevelExp", "AddLevelCoin", "AddDailyStrenRe", "AddDailCoinExchange", "AddPvpTimes",
                      "AddOnlineEarn", "AddSignDouble", "AutoFight", "LevelFight"], rows)


def default_profile():
    info = {"infiniteLevelState": False, "playerExp": 0, "playerLevel": 1, "nickName": "", "playerIconId": 1,
            "firstSelectMechaID": 0, "normalSummonProp": 1, "legendSummonProp": 0, "isFirstEnterGame": True,
            "dailySignIndex": 0, "lastDailySignDate": None, "monthSignIndex": 0, "lastMonthSignDate": None,
            "monthSignBoxInfoList": [], "firstEnterDate": None, "todayOnlineTime": 0.0, "onlineGiftGetState": [],
            "monthSignInfoList": [], "dailyGiftGetStateList": [False] * 6, "lastDailyGiftDate": None,
            "lastLoginDate": None, "lastQuitDate": None, "surplusRecoverTimes": 1, "testPropertyToggle": False,
            "isFirstRecharge": False, "isGetFirstRechargeAward": False, "rankJewelWeakly": 0,
            "rankFightMecha": 0.0, "rankFightTotal": 0.0, "pvpRank": 0.0, "lastChangeJewelTime": 0,
            # The opening guides spend stamina on three levels, coins on a part upgrade, alloy and an exp core.
            "coin": 5000, "jewel": 100, "zentharToken": 0, "vitality": 60}
    prop = {"pvpTicket": 5, "tickReTS": 0, "expCore": [5, 0, 0, 0, 0], "vitalityRecover": [0, 0, 0], "mopUpTicket": 0,
            "characterImprovementTicket": [0, 0, 0], "mechaRemouldTicket": [0, 0, 0],
            "character_StarUpgradeMaterial": 0, "character_PassiveSkillMaterial": 0,
            "mechaExpMaterial_Strength": [10, 0, 0, 0, 0], "mechaExpMaterial_Agility": [0] * 5,
            "MechaExpMaterial_Energy": [0] * 5, "mechaExpMaterial_AllPowerful": 0, "mechaPlan_AllPowerful": 0,
            "Chip_Hp": [0] * 4, "chip_ATK": [0] * 4, "chip_PhysicalDefence": [0] * 4, "chip_EnergyDefence": [0] * 4,
            "chip_Critical": [0] * 4, "chip_CriticalDamage": [0] * 4, "chip_PhysicalPenetrate": [0] * 4,
            "chip_EnergyPenetrate": [0] * 4, "treasureBox_Exp": 0, "treasureBox_Material": 0, "treasureBox_Chip": 0,
            "vitalityRecover_Low": 0, "vitalityRecover_Mid": 0, "vitalityRecover_High": 0, "normalSummonCount": 1,
            "legendSummonCount": 1}
    doc = {"playerInfo": info,
           "characterInfo": {"currentCharacterId": 1, "characterGradeInfoList": [
               {"id": 1, "grade": 1, "starGrade": 1, "skillGradeList": [1, 1, 0, 0, 0], "exp": 0}]},
           "levelInfo": {"planInfoItemList": []},
           "levelJsonInfo": {"curLevelType": 1, "curDifficulty": 1, "curChapterId": 1, "curLevelId": 1,
                             "storyLevelInfoList": [{"chapterID": 1, "unLockLevelID": 1, "difficultType": 1}],
                             "instanceLevelInfoList": [],
                             "challengeLevelInfo": {"bossChallengeCharacterID": 1, "bossChallengeMechaID": 1,
                                                    "bossChallengeUnLockLevel": 1, "TodayMyProperty": None,
                                                    "ResetTimes": 1}},
           "propInfo": prop,
           "mechaPlanInfo": [{"countList": [0] * 10} for _ in range(5)],
           "guideData": {"guideId": 0, **{k: False for k in [
               "firstBattleGuide", "firstEnterHomePanelGuide", "firstAccomplish12Level", "firstMechaPartsImprovement",
               "firstMechaImprovement", "firstCharacterUpgrade", "firstEnterAchievementPanel",
               "firstCharacterImprovement", "firstMechaSkillUpgrade", "firstUnlockChip", "firstBossChallenge",
               "firstInstanceGuide", "firstPvpGuide", "enterLv3Guide"]}},
           "mechaInfo": {"currentMechaID": 1, "mechaGradeInfoList": [], "mechaPartsGradeInfoList": [],
                         "challengeUsedMechaIdList": [], "lastClearUsedMechaDate": None, "mechaUsedToggle": False},
           "chipInfo": {"curExploreId": 1, "chipItemList": []},
           "shopData": None, "activityData": None, "achievementData": None, "missionData": None,
           "guideMissionData": None}
    with open(os.path.join(DATA, "PlayerData"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(TABLES, exist_ok=True)
    os.makedirs(DATA, exist_ok=True)
    mecha_tables()
    hero_tables()
    items()
    other_item_tables()
    level_tables()
    mission_tables()
    vip_table()
    default_profile()
