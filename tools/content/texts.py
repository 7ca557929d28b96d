"""Texts of map 1 in English, simplified Chinese and traditional Chinese.

Every entry is (english, simplified, traditional). Placeholders "{0}" are
filled by the caller; literal braces would have to be doubled. "\\n" (two
characters) appears only in texts whose caller turns it into a line break
(260001 and the bargain lines).
"""

# Texts that code asks for by a fixed id.
FIXED = {
    102211: ("Notice", "提示", "提示"),
    100328: ("You have run your garage for {0} days.", "你已经经营修理厂{0}天了。", "你已經經營修理廠{0}天了。"),
    100329: ("Car parts collected so far:", "目前收集到的零件：", "目前收集到的零件："),
    100330: ("You have unlocked {0} car models", "你已解锁{0}款车型", "你已解鎖{0}款車型"),
    100331: (", {0} of them special.", "，其中特殊车型{0}款。", "，其中特殊車型{0}款。"),
    100332: ("You have repaired {0} cars", "你已修好{0}辆车", "你已修好{0}輛車"),
    100333: (", {0} of them perfectly.", "，其中完美修复{0}辆。", "，其中完美修復{0}輛。"),
    100334: ("You have sold {0} cars to {1} customers.", "你已向{1}位顾客售出{0}辆车。", "你已向{1}位顧客售出{0}輛車。"),
    100335: ("Reset every talent and get back {0} talent points.", "重置全部天赋，返还{0}个天赋点。", "重置全部天賦，返還{0}個天賦點。"),
    210301: ("Price cap: {0}", "价格上限：{0}", "價格上限：{0}"),
    220206: ("Car parts", "汽车零件", "汽車零件"),
    220207: ("Reward", "奖励", "獎勵"),
    240018: ("Car sold", "售出车辆", "售出車輛"),
    240019: ("Car bought in", "收购车辆", "收購車輛"),
    240020: ("Salaries", "员工工资", "員工工資"),
    240027: ("You were away for {0}. Only the first 90 minutes earn money.", "你离开了{0}，最多只计算90分钟的收益。", "你離開了{0}，最多只計算90分鐘的收益。"),
    240028: ("You were away for {0}. Your garage kept working.", "你离开了{0}，修理厂一直在营业。", "你離開了{0}，修理廠一直在營業。"),
    240031: ("Buy", "购买", "購買"),
    240032: ("Upgrade", "升级", "升級"),
    240055: ("Fee per sale", "每单手续费", "每單手續費"),
    240061: ("Buy-in discount", "收车折扣", "收車折扣"),
    260001: ("New car model: {0}!\\nIt will now come to your garage.", "新车型：{0}！\\n它会开始来你的修理厂。", "新車型：{0}！\\n它會開始來你的修理廠。"),
    260002: ("d", "天", "天"),
    260003: ("h", "小时", "小時"),
    260004: ("min", "分钟", "分鐘"),
    260005: ("s", "秒", "秒"),
    260007: ("min", "分钟", "分鐘"),
    260009: ("Talent points: ", "天赋点：", "天賦點："),
    260020: ("Common", "普通", "普通"),
    260021: ("Fine", "中级", "中級"),
    260022: ("Superior", "高级", "高級"),
    260023: ("Legendary", "传奇", "傳奇"),
    260024: ("Epic", "史诗", "史詩"),
    260025: ("Special", "特殊", "特殊"),
    260037: ("Level ", "等级 ", "等級 "),
    260040: ("Every special car of this kind is already unlocked.", "这一类特殊车型已全部解锁。", "這一類特殊車型已全部解鎖。"),
    260041: ("Every car model of this tier is already unlocked. Add a special part.", "本级车型已全部解锁，请放入特殊零件。", "本級車型已全部解鎖，請放入特殊零件。"),
    260044: ("Not enough coins.", "金币不足。", "金幣不足。"),
    260049: ("Not enough experience for a reset.", "经验不足，无法重置。", "經驗不足，無法重置。"),
    260050: ("You have unlocked every car model!", "你已解锁全部车型！", "你已解鎖全部車型！"),
    270705: (".", "。", "。"),
    400301: ("A perfect repair!", "完美修复！", "完美修復！"),
    # The desktop window's help (F1), a line each, and its frame-time line (F3).
    270201: ("Click: tap (a button, a room, an item, a car)", "点击：轻触（按钮、房间、物品、车辆）", "點擊：輕觸（按鈕、房間、物品、車輛）"),
    270202: ("Drag: move the view    Wheel: zoom    N: the walkable network",
             "拖动：移动视角    滚轮：缩放    N：可行走路线", "拖動：移動視角    滾輪：縮放    N：可行走路線"),
    270203: ("Ctrl + / Ctrl - / Ctrl 0: larger, smaller, normal screens",
             "Ctrl + / Ctrl - / Ctrl 0：放大、缩小、还原界面", "Ctrl + / Ctrl - / Ctrl 0：放大、縮小、還原介面"),
    270204: ("F1: this help    F3: frame time    Close the window to save and quit",
             "F1：本帮助    F3：帧时间    关闭窗口即保存并退出", "F1：本說明    F3：幀時間    關閉視窗即儲存並退出"),
    270205: ("{0} ms a frame", "每帧 {0} 毫秒", "每幀 {0} 毫秒"),
    270206: ("UI {0}%", "界面 {0}%", "介面 {0}%"),
    270207: ("loading {0}%", "加载中 {0}%", "載入中 {0}%"),
    270208: ("paused", "已暂停", "已暫停"),
    # Duration texts of the time helpers: hours, minutes, seconds.
    10170203: ("{0}:{1}:{2}", "{0}:{1}:{2}", "{0}:{1}:{2}"),
    10220020: ("{0}:{1}", "{0}:{1}", "{0}:{1}"),
    10030201: ("{0}h {1}min {2}s", "{0}小时{1}分钟{2}秒", "{0}小時{1}分鐘{2}秒"),
}

# Texts that the screen templates show by id (tools/uigen/Pieces.h, namespace text).
SCREEN = {
    270001: ("Settings", "设置", "設定"),
    270002: ("Market", "市场", "市場"),
    270003: ("Workshop", "车间", "車間"),
    270004: ("Models", "图鉴", "圖鑑"),
    270005: ("Garage", "车库", "車庫"),
    270006: ("Rewards", "奖励", "獎勵"),
    270007: ("Statistics", "统计", "統計"),
    270011: ("Go", "前往", "前往"),
    270012: ("Claim", "领取", "領取"),
    270013: ("All tasks done!", "任务全部完成！", "任務全部完成！"),
    270014: ("The garage is full.", "车库已满。", "車庫已滿。"),
    # The pop-ups' titles (tools/uigen/Templates.cpp, TitleOf).
    270101: ("Coin reward", "金币奖励", "金幣獎勵"),
    270102: ("Group deal", "团购砍价", "團購砍價"),
    270103: ("Develop and upgrade", "研发与升级", "研發與升級"),
    270104: ("Double income", "双倍收益", "雙倍收益"),
    270105: ("Car details", "车辆详情", "車輛詳情"),
    270106: ("Map", "地图", "地圖"),
    270107: ("Development failed", "研发失败", "研發失敗"),
    270108: ("Upgrade the model", "车型升级", "車型升級"),
    270109: ("New model developed", "研发成功", "研發成功"),
    270110: ("Visitor", "访客", "訪客"),
    270111: ("While you were away", "离线收益", "離線收益"),
    270112: ("Part box", "零件箱", "零件箱"),
    270113: ("Part market", "零件市场", "零件市場"),
    270114: ("Limited-time reward", "限时奖励", "限時獎勵"),
    270115: ("Equipment", "设备升级", "設備升級"),
    270116: ("Sell all cars", "整车出售", "整車出售"),
    270117: ("Talents", "天赋", "天賦"),
    270118: ("Reset talents", "重置天赋", "重置天賦"),
    270119: ("Rich visitor", "土豪访客", "土豪訪客"),
    270120: ("Car model", "车型", "車型"),
    270121: ("Build", "建造", "建造"),
    270122: ("Build a room", "建造房间", "建造房間"),
    # The reward offers (tools/uigen/Offers.h).
    270601: ("Short of coins? Watch a short video for ten minutes of income.", "金币不够？看一段短视频，领取十分钟的收入。", "金幣不夠？看一段短影片，領取十分鐘的收入。"),
    270602: ("Not ready", "暂不可领", "暫不可領"),
    # The boosts' pop-ups and the statistics rows.
    270701: ("Claim ×2", "双倍领取", "雙倍領取"),
    270702: ("Each reward adds 15 minutes of double sale income, up to 2 hours.", "每次奖励增加15分钟双倍售车收益，最多2小时。", "每次獎勵增加15分鐘雙倍售車收益，最多2小時。"),
    270703: ("+15 min", "+15分钟", "+15分鐘"),
    270704: ("3 in a row:", "连续3次：", "連續3次："),
    270711: ("Tyres", "轮胎", "輪胎"),
    270712: ("Interior", "内饰", "內飾"),
    270713: ("Engine", "引擎", "引擎"),
    270714: ("Chassis", "底盘", "底盤"),
    270715: ("Special", "特殊", "特殊"),
    270721: ("Income", "收入", "收入"),
    270722: ("Staff wages", "员工工资", "員工工資"),
    270723: ("Cars in the garage", "车库车辆", "車庫車輛"),
    270724: ("Days in business", "经营天数", "經營天數"),
    270725: ("Car parts", "零件", "零件"),
    270726: ("Repairs", "维修", "維修"),
    270727: ("Sales", "销售", "銷售"),
    270728: ("Car models", "车型", "車型"),
    # The part market (tools/uigen/Market.cpp).
    271001: ("Refresh now", "立即刷新", "立即刷新"),
    271002: ("Boxes refresh in", "刷新倒计时", "刷新倒計時"),
    271003: ("Cooling down", "冷却中", "冷卻中"),
    271004: ("Open for free", "免费开启", "免費開啟"),
    271005: ("None left today", "今日已用完", "今日已用完"),
    271006: ("Done", "完成", "完成"),
    271007: ("Golden finger", "金手指", "金手指"),
    271008: ("Plus one", "多一张", "多一張"),
    271009: ("Golden eye", "金眼", "金眼"),
    271010: ("On", "开", "開"),
    271011: ("Off", "关", "關"),
    271012: ("+1", "+1", "+1"),
    # The room panels (tools/uigen/Rooms.h).
    270901: ("Money", "金额", "金額"),
    270902: ("Perfect", "完美率", "完美率"),
    270903: ("Score", "加分", "加分"),
    270904: ("Time", "时间", "時間"),
    270905: ("Speed", "速度", "速度"),
    270906: ("Wages", "工资", "工資"),
    270907: ("Room completion", "房间完成度", "房間完成度"),
    270908: ("MAX", "MAX", "MAX"),
    270909: ("What the selected item does at its level:", "所选设备在当前等级的效果：", "所選設備在當前等級的效果："),
    270910: ("Room earnings", "房间收益", "房間收益"),
    270911: ("Repairs", "维修", "維修"),
    270912: ("Car wash", "洗车", "洗車"),
    270913: ("Sales", "销售", "銷售"),
    270914: ("Buy-in", "收车", "收車"),
    270915: ("Engines", "机修", "機修"),
    270916: ("Body & paint", "钣喷", "鈑噴"),
    # The car collection and its jumps.
    271701: ("This area is not unlocked yet.", "该区域还未解锁", "該區域還未解鎖"),
    # The talent tree and its reset (tools/uigen/Talents.cpp, panels/features/TalentPanel.cpp).
    271401: ("  (exp available: <color=#37D94D>{0}</color>)", "（ 可用经验数：<color=#37D94D>{0}</color> ）", "（ 可用經驗數：<color=#37D94D>{0}</color> ）"),
    271402: ("  (exp available: <color=#E14F40>{0}</color>)", "（ 可用经验数：<color=#E14F40>{0}</color> ）", "（ 可用經驗數：<color=#E14F40>{0}</color> ）"),
    271403: ("Reset", "重置", "重置"),
    271404: ("Exp", "经验", "經驗"),
    271405: ("Bought", "已购买", "已購買"),
    271406: ("Its alternative was chosen", "已选择另一个天赋", "已選擇另一個天賦"),
    271407: ("Buy an earlier talent first", "需要先购买前一个天赋", "需要先購買前一個天賦"),
    271408: ("Tap a talent to see what it does.", "点击天赋查看效果。", "點擊天賦查看效果。"),
    # The settings and the map (tools/uigen/Settings.h).
    271601: ("Music", "音乐", "音樂"),
    271602: ("Sound effects", "音效", "音效"),
    271603: ("Player group", "玩家交流群", "玩家交流群"),
    271604: ("Copy group number", "复制群号", "複製群號"),
    271605: ("Tap a building to go to it, or anywhere on the map to look there.", "点击建筑前往该建筑，点击地图其他位置查看该处。", "點擊建築前往該建築，點擊地圖其他位置查看該處。"),
    # Car level-up (tools/uigen/LevelUp.cpp).
    271411: ("Next level:", "下一级：", "下一級："),
    271412: ("Next price cap:", "下一级价格上限：", "下一級價格上限："),
    271413: ("Feed all", "一键升级", "一鍵升級"),
    271414: ("Upgrade", "升级", "升級"),
}

# Loading tips 250101..250111.
LOADING_TIPS = [
    ("Every repaired trouble raises the car's score, and the score is its price.", "每修好一个故障，车辆评分就会提高，评分就是售价。", "每修好一個故障，車輛評分就會提高，評分就是售價。"),
    ("A perfect repair scores the full amount. Better stations repair perfectly more often.", "完美修复能拿满分。工位越好，完美修复越多。", "完美修復能拿滿分。工位越好，完美修復越多。"),
    ("Buy more rooms so that several cars are repaired at once.", "购买更多房间，可以同时修理多辆车。", "購買更多房間，可以同時修理多輛車。"),
    ("Merge four parts of different kinds in the workshop to develop a new car model.", "在车间合成四种不同的零件，就能研发新车型。", "在車間合成四種不同的零件，就能研發新車型。"),
    ("Feed spare parts to a car model to raise its level and its scores.", "把多余的零件喂给车型，可以提升等级和评分。", "把多餘的零件餵給車型，可以提升等級和評分。"),
    ("The garage holds only so many cars. Expand it before it fills up.", "车库容量有限，满了之前记得扩建。", "車庫容量有限，滿了之前記得擴建。"),
    ("Your staff cost a salary every minute. Keep the income above it.", "员工每分钟都要发工资，收入要比工资高。", "員工每分鐘都要發工資，收入要比工資高。"),
    ("The garage earns money for up to 90 minutes while you are away.", "离线时修理厂最多还能赚90分钟的钱。", "離線時修理廠最多還能賺90分鐘的錢。"),
    ("Open the free part box in the market up to three times a day.", "市场里的免费零件箱每天可以开三次。", "市場裡的免費零件箱每天可以開三次。"),
    ("Every master level brings one talent point.", "厂长每升一级，就获得一个天赋点。", "廠長每升一級，就獲得一個天賦點。"),
    ("A group buyer takes up to five cars at once. Haggle, but do not ask too much.", "团购客一次最多买五辆车，讲价别太狠。", "團購客一次最多買五輛車，講價別太狠。"),
]

QUALITY_EN = ["Common", "Fine", "Superior", "Legendary", "Epic", "Special"]
QUALITY_ZH = ["普通", "中级", "高级", "传奇", "史诗", "特殊"]
QUALITY_ZHT = ["普通", "中級", "高級", "傳奇", "史詩", "特殊"]

# Part slots 1..4.
SLOT = {
    1: ("tyre", "Tyres", "轮胎", "輪胎"),
    2: ("interior", "Interior", "内饰", "內飾"),
    3: ("chassis", "Chassis", "底盘", "底盤"),
    4: ("engine", "Engine", "引擎", "引擎"),
}

# Trouble names 1..12 (the repair each XiuLi station performs).
TROUBLE = {
    1: ("tyre pressure", "胎压", "胎壓"),
    2: ("broken windows", "车窗", "車窗"),
    3: ("dents", "钣金凹陷", "鈑金凹陷"),
    4: ("scratched paint", "漆面划痕", "漆面劃痕"),
    5: ("worn tyres", "轮胎磨损", "輪胎磨損"),
    6: ("underbody damage", "底盘损伤", "底盤損傷"),
    7: ("oil leaks", "漏油", "漏油"),
    8: ("wheel alignment", "四轮定位", "四輪定位"),
    9: ("engine faults", "发动机故障", "發動機故障"),
    10: ("electrical faults", "电路故障", "電路故障"),
    11: ("dry parts", "润滑不足", "潤滑不足"),
    12: ("front-end wear", "前桥磨损", "前橋磨損"),
}

# Bargain lines by word type: 1 buyer opens ({0} cars, {1} price), 2 player
# offers ({0} price), 3/5/7 buyer answers with many hearts left after a
# damage of 2/1/0, 4/6/8 buyer answers with few hearts left.
BARGAIN = {
    1: [
        ("I'll take {0} of your cars. {1} coins each, what do you say?", "你的车我要{0}辆，每辆{1}金币，怎么样？", "你的車我要{0}輛，每輛{1}金幣，怎麼樣？"),
        ("{0} cars for my fleet. I can pay {1} apiece.", "我的车队要{0}辆车，每辆出{1}。", "我的車隊要{0}輛車，每輛出{1}。"),
        ("Sell me {0} cars?\\nI offer {1} coins a car.", "卖我{0}辆车吧？\\n每辆{1}金币。", "賣我{0}輛車吧？\\n每輛{1}金幣。"),
        ("I need {0} cars today. {1} each is fair, isn't it?", "我今天要{0}辆车，每辆{1}很公道吧？", "我今天要{0}輛車，每輛{1}很公道吧？"),
        ("Group deal: {0} cars at {1} coins each.", "团购：{0}辆车，每辆{1}金币。", "團購：{0}輛車，每輛{1}金幣。"),
    ],
    2: [
        ("How about {0} coins a car?", "每辆{0}金币怎么样？", "每輛{0}金幣怎麼樣？"),
        ("These are fine cars. {0} each.", "这些都是好车，每辆{0}。", "這些都是好車，每輛{0}。"),
        ("I can't go below {0} a car.", "每辆不能低于{0}。", "每輛不能低於{0}。"),
        ("Make it {0} and we have a deal.", "{0}一辆，就成交。", "{0}一輛，就成交。"),
        ("{0} coins each, final offer.", "每辆{0}金币，最后报价。", "每輛{0}金幣，最後報價。"),
        ("Fully repaired, washed and shiny: {0} each.", "修好洗净锃亮，每辆{0}。", "修好洗淨鋥亮，每輛{0}。"),
    ],
    3: [
        ("What? That's far too much!", "什么？太贵了！", "什麼？太貴了！"),
        ("You must be joking. Try again.", "你开玩笑吧，再想想。", "你開玩笑吧，再想想。"),
        ("No way. I know what cars cost.", "不可能，我懂行情。", "不可能，我懂行情。"),
        ("That's robbery! Come down a lot.", "这是抢钱！降很多才行。", "這是搶錢！降很多才行。"),
        ("Ha! Nobody pays that.", "哈！没人会出这个价。", "哈！沒人會出這個價。"),
    ],
    4: [
        ("I'm losing my patience...", "我快没耐心了……", "我快沒耐心了……"),
        ("One more price like that and I leave.", "再这样报价我就走了。", "再這樣報價我就走了。"),
        ("You're wasting my time.", "你在浪费我的时间。", "你在浪費我的時間。"),
        ("Last chance, friend.", "最后一次机会，朋友。", "最後一次機會，朋友。"),
        ("I have other garages to visit.", "我还可以去别家修理厂。", "我還可以去別家修理廠。"),
    ],
    5: [
        ("Still a bit steep. Can you do better?", "还是有点贵，能再便宜点吗？", "還是有點貴，能再便宜點嗎？"),
        ("Closer, but not there yet.", "接近了，但还不够。", "接近了，但還不夠。"),
        ("Hmm, a little lower please.", "嗯，再低一点吧。", "嗯，再低一點吧。"),
        ("Almost. Knock off a little more.", "差不多了，再减一点。", "差不多了，再減一點。"),
        ("I like the cars, not the price.", "车不错，价格不行。", "車不錯，價格不行。"),
    ],
    6: [
        ("Come on, meet me halfway.", "拜托，各退一步吧。", "拜託，各退一步吧。"),
        ("My budget is nearly used up.", "我的预算快用完了。", "我的預算快用完了。"),
        ("A bit lower or I'm gone.", "再低一点，不然我走了。", "再低一點，不然我走了。"),
        ("Think carefully about your next price.", "下一口价你可要想清楚。", "下一口價你可要想清楚。"),
        ("I'm close to walking away.", "我差点就要走了。", "我差點就要走了。"),
    ],
    7: [
        ("Deal! Pleasure doing business.", "成交！合作愉快。", "成交！合作愉快。"),
        ("Sounds fair. I'll take them.", "很公道，我要了。", "很公道，我要了。"),
        ("Done! My drivers will pick them up.", "成交！我的司机会来提车。", "成交！我的司機會來提車。"),
        ("Great price. Shake on it?", "好价钱，握个手？", "好價錢，握個手？"),
        ("You drive a fair bargain. Deal.", "你很实在，成交。", "你很實在，成交。"),
    ],
    8: [
        ("Phew, finally a price I can accept. Deal.", "呼，总算能接受了，成交。", "呼，總算能接受了，成交。"),
        ("That took a while, but deal.", "谈了好久，不过成交。", "談了好久，不過成交。"),
        ("Fine, fine, you win. Deal.", "好吧好吧，你赢了，成交。", "好吧好吧，你贏了，成交。"),
        ("At last! I'll take them.", "终于！我要了。", "終於！我要了。"),
        ("OK, deal, before I change my mind.", "好，成交，趁我还没反悔。", "好，成交，趁我還沒反悔。"),
    ],
}

# Speech bubbles of the scene (SignDialogManager lists), by DialogEnum value.
DIALOG = {
    1: [("Just what I was looking for!", "正是我想要的车！", "正是我想要的車！"), ("I'll take it!", "这辆我要了！", "這輛我要了！"), ("Looks brand new.", "看起来跟新的一样。", "看起來跟新的一樣。")],
    2: [("Nothing good enough for me.", "没有我看得上的。", "沒有我看得上的。"), ("I'll come back later.", "我过会儿再来。", "我過會兒再來。"), ("Not today.", "今天算了。", "今天算了。")],
    3: [("What a shiny car!", "这车真亮！", "這車真亮！"), ("Top quality!", "品质一流！", "品質一流！"), ("Worth every coin.", "物有所值。", "物有所值。")],
    4: [("I love this workshop.", "我爱这个车间。", "我愛這個車間。"), ("Great tools make great work.", "工具好，活就好。", "工具好，活就好。"), ("Another one fixed!", "又修好一辆！", "又修好一輛！")],
    5: [("This equipment is so old...", "这设备太旧了……", "這設備太舊了……"), ("Could we get better tools?", "能换点好工具吗？", "能換點好工具嗎？"), ("Other rooms have it better.", "别的房间条件更好。", "別的房間條件更好。")],
    6: [("Business is booming!", "生意兴隆！", "生意興隆！"), ("Plenty of room in the garage.", "车库还有很多空位。", "車庫還有很多空位。"), ("Keep them coming!", "继续来车吧！", "繼續來車吧！")],
    7: [("The garage is getting full.", "车库快满了。", "車庫快滿了。"), ("We need more buyers.", "我们需要更多买家。", "我們需要更多買家。"), ("Too many cars waiting.", "等着卖的车太多了。", "等著賣的車太多了。")],
    8: [("Luck is on our side today!", "今天手气不错！", "今天手氣不錯！"), ("Bet on quality, win every time.", "赌品质，每次都赢。", "賭品質，每次都贏。"), ("Jackpot!", "大奖！", "大獎！")],
    9: [("My luck has run out...", "手气用完了……", "手氣用完了……"), ("The garage is nearly full.", "车库快满了。", "車庫快滿了。"), ("Time to sell some cars.", "该卖车了。", "該賣車了。")],
    10: [("Smooth business, brother!", "生意顺利，兄弟！", "生意順利，兄弟！"), ("Respect the garage!", "修理厂威武！", "修理廠威武！"), ("All under control.", "一切尽在掌握。", "一切盡在掌握。")],
    11: [("Too many cars, brother.", "车太多了，兄弟。", "車太多了，兄弟。"), ("Sell, sell, sell!", "快卖，快卖！", "快賣，快賣！"), ("We need space.", "我们需要地方。", "我們需要地方。")],
    12: [("Justice for every car!", "每辆车都要公道！", "每輛車都要公道！"), ("Honest work, honest price.", "老实干活，公道价钱。", "老實幹活，公道價錢。"), ("All is in order.", "一切井然有序。", "一切井然有序。")],
    13: [("This backlog is a disgrace.", "积压这么多，太不像话。", "積壓這麼多，太不像話。"), ("Clear the garage!", "快清空车库！", "快清空車庫！"), ("Order must be restored.", "必须恢复秩序。", "必須恢復秩序。")],
}
