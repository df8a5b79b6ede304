"""Scene pieces, UI pieces and the two logos; called from make_sprites.py with its module as g."""
import math


def run(g):
    scene(g)
    ui(g)
    icons(g)
    logos(g)


def scene(g):
    ol, INK, fmt = g.ol, g.INK, g.fmt
    clouds = []
    for cx, cy, s in ((140, 210, 1.0), (560, 380, 0.8), (250, 620, 0.6), (600, 820, 0.7)):
        for dx, dy, r in ((-50, 10, 38), (0, -10, 52), (52, 8, 40), (0, 22, 36)):
            clouds.append(f'<circle cx="{fmt(cx + dx * s)}" cy="{fmt(cy + dy * s)}" r="{fmt(r * s)}" fill="{g.WHITE}" opacity="0.55"/>')
    dots = []
    for i, (x, y) in enumerate(((80, 120), (650, 160), (420, 260), (90, 480), (680, 560), (380, 760), (120, 900), (520, 1000))):
        dots.append(f'<polygon points="{g.star_points(x, y, 10, 4, 4, 0)}" fill="{g.WHITE}" opacity="0.7"/>' if i % 2 == 0
                    else f'<circle cx="{x}" cy="{y}" r="6" fill="{g.WHITE}" opacity="0.6"/>')
    g.write("Scene/background.svg", 720, 1560, [
        f'<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{g.CREAM_TOP}"/>'
        f'<stop offset="100%" stop-color="{g.CREAM_BOTTOM}"/></linearGradient></defs>',
        '<rect width="720" height="1560" fill="url(#sky)"/>',
    ] + clouds + dots + [
        '<ellipse cx="130" cy="1420" rx="330" ry="190" fill="#ffd6b3" opacity="0.7"/>',
        '<ellipse cx="620" cy="1450" rx="360" ry="210" fill="#ffcfa6" opacity="0.7"/>',
        '<ellipse cx="360" cy="1560" rx="520" ry="170" fill="#ffc99b" opacity="0.6"/>',
    ])

    wood, wood_dark, wood_light = "#d9a066", "#b87d48", "#ebbd86"
    g.write("Scene/desk.svg", 640, 180, [
        f'<rect x="62" y="40" width="40" height="137" rx="8" fill="{wood_dark}" {ol(5)}/>',
        f'<rect x="538" y="40" width="40" height="137" rx="8" fill="{wood_dark}" {ol(5)}/>',
        f'<rect x="40" y="36" width="560" height="34" rx="8" fill="{wood}" {ol(5)}/>',
        f'<rect x="2.5" y="2.5" width="635" height="42" rx="14" fill="{wood}" {ol(5)}/>',
        f'<rect x="20" y="10" width="600" height="8" rx="4" fill="{wood_light}"/>',
        f'<path d="M120 30 Q200 24 280 30 M380 28 Q460 22 540 28" fill="none" stroke="{wood_dark}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>',
        f'<circle cx="320" cy="53" r="7" fill="{wood_light}" {ol(3.5)}/>',
    ])

    checks = []
    for i in range(28):
        for row in (0, 1):
            if (i + row) % 2 == 0:
                checks.append(f'<rect x="{20 + i * 18.57:.1f}" y="{30 + row * 10}" width="18.6" height="10" fill="{INK}"/>')
    flags = []
    for x, dirn, colour in ((12, 1, g.PEACH), (548, -1, g.MINT)):
        flags.append(f'<path d="M{x} 52 L{x} 4" fill="none" {ol(5)}/>')
        flags.append(f'<path d="M{x} 5 L{x + dirn * 34} 13 L{x} 22 Z" fill="{colour}" {ol(4)}/>')
    g.write("Scene/finish.svg", 560, 60, [
        f'<rect x="20" y="30" width="520" height="20" fill="{g.TOFU}"/>',
    ] + checks + [
        f'<rect x="20" y="30" width="520" height="20" fill="none" {ol(4)}/>',
    ] + flags)

    sparks = []
    for x, y, r, c in ((40, 46, 20, g.BUTTER), (84, 24, 14, g.WHITE), (122, 50, 18, g.BUTTER), (70, 64, 9, g.PEACH), (140, 20, 8, g.WHITE)):
        sparks.append(f'<polygon points="{g.star_points(x, y, r, r * 0.38, 4, 0)}" fill="{c}" {ol(3)}/>')
    sparks += [f'<circle cx="{x}" cy="{y}" r="4" fill="{g.WHITE}" {ol(2)}/>' for x, y in ((16, 70), (104, 70), (150, 72))]
    g.write("Scene/sparkle.svg", 160, 80, sparks)

    burst = []
    colours = [g.PEACH, g.MINT, g.SKY, g.BUTTER, g.LILAC]
    for i in range(12):
        a = math.radians(i * 30)
        x1, y1 = 200 + 70 * math.cos(a), 200 + 70 * math.sin(a)
        x2, y2 = 200 + 130 * math.cos(a), 200 + 130 * math.sin(a)
        burst.append(f'<path d="M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}" stroke="{colours[i % 5]}" stroke-width="10" stroke-linecap="round" opacity="0.9"/>')
    for i in range(18):
        a = math.radians(i * 20 + 10)
        r = 150 + (i % 3) * 18
        x, y = 200 + r * math.cos(a), 200 + r * math.sin(a)
        c = colours[(i * 2) % 5]
        if i % 3 == 0:
            burst.append(f'<polygon points="{g.star_points(x, y, 16, 7)}" fill="{c}" {ol(3)}/>')
        elif i % 3 == 1:
            burst.append(f'<rect x="{fmt(x - 9)}" y="{fmt(y - 5)}" width="18" height="10" rx="3" transform="rotate({i * 37 % 180} {fmt(x)} {fmt(y)})" fill="{c}" {ol(3)}/>')
        else:
            burst.append(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="8" fill="{c}" {ol(3)}/>')
    burst.append(f'<polygon points="{g.star_points(200, 200, 46, 20)}" fill="{g.BUTTER}" {ol(5)}/>')
    g.write("Scene/win_burst.svg", 400, 400, burst)

    g.write("Scene/coin.svg", 64, 64, coin(g))
    g.write("Scene/shadow.svg", 140, 30, [
        f'<defs><radialGradient id="sh" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="{INK}" stop-opacity="0.3"/>'
        f'<stop offset="70%" stop-color="{INK}" stop-opacity="0.18"/><stop offset="100%" stop-color="{INK}" stop-opacity="0"/></radialGradient></defs>',
        '<ellipse cx="70" cy="15" rx="70" ry="15" fill="url(#sh)"/>',
    ])


def coin(g):
    return [
        f'<circle cx="32" cy="32" r="29" fill="{g.GOLD_DARK}" {g.ol(4)}/>',
        f'<circle cx="32" cy="30" r="23" fill="{g.BUTTER}"/>',
        f'<polygon points="{g.star_points(32, 31, 14, 6.5)}" fill="#fff3c4" {g.ol(3)}/>',
        f'<path d="M17 22 Q22 14 31 12" fill="none" stroke="{g.WHITE}" stroke-width="3.5" stroke-linecap="round" opacity="0.7"/>',
    ]


def pill(g, w, h, colour, edge=6, r=None, outline=5):
    r = (h - edge) / 2 if r is None else r
    dark = g.ACCENT_DARK.get(colour, colour)
    half = outline / 2
    return [
        f'<rect x="{half}" y="{half}" width="{w - outline}" height="{h - outline}" rx="{g.fmt(r)}" fill="{dark}" {g.ol(outline)}/>',
        f'<rect x="{outline}" y="{outline}" width="{w - 2 * outline}" height="{h - 2 * outline - edge}" rx="{g.fmt(r - half)}" fill="{colour}"/>',
        f'<rect x="{g.fmt(r * 0.7)}" y="{outline + 7}" width="{g.fmt(w * 0.35)}" height="{g.fmt(h * 0.12)}" rx="{g.fmt(h * 0.06)}" fill="{g.WHITE}" opacity="0.4"/>',
    ]


def ui(g):
    ol, INK = g.ol, g.INK
    names = {"peach": g.PEACH, "mint": g.MINT, "sky": g.SKY, "butter": g.BUTTER, "lilac": g.LILAC}
    for name, colour in names.items():
        g.write(f"UI/btn_{name}.svg", 360, 120, pill(g, 360, 120, colour))
    for name in ("peach", "mint", "sky"):
        colour, dark = names[name], g.ACCENT_DARK[names[name]]
        g.write(f"UI/btn_round_{name}.svg", 120, 120, [
            f'<circle cx="60" cy="60" r="56.5" fill="{dark}" {ol(5)}/>',
            f'<circle cx="60" cy="57" r="51" fill="{colour}"/>',
            f'<path d="M28 40 Q36 24 54 20" fill="none" stroke="{g.WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.4"/>',
        ])
    g.write("UI/panel.svg", 600, 800, [
        f'<rect x="3" y="3" width="594" height="794" rx="44" fill="{g.CREAM_BOTTOM}" {ol(6)}/>',
        f'<rect x="6" y="6" width="588" height="776" rx="41" fill="{g.CREAM_TOP}"/>',
        f'<rect x="30" y="24" width="540" height="10" rx="5" fill="{g.WHITE}" opacity="0.7"/>',
    ])
    g.write("UI/progress_bg.svg", 560, 40, [
        f'<rect x="2" y="2" width="556" height="36" rx="18" fill="{g.TOFU_SHADE}" {ol(4)}/>',
        f'<rect x="16" y="8" width="528" height="6" rx="3" fill="{INK}" opacity="0.08"/>',
    ])
    g.write("UI/progress_fill.svg", 560, 40, [
        f'<rect x="2" y="2" width="556" height="36" rx="18" fill="{g.PEACH}" {ol(4)}/>',
        f'<rect x="4" y="26" width="552" height="10" rx="5" fill="{g.ACCENT_DARK[g.PEACH]}" opacity="0.6"/>',
        f'<rect x="18" y="9" width="524" height="7" rx="3.5" fill="{g.WHITE}" opacity="0.5"/>',
    ])
    g.write("UI/item_frame.svg", 180, 200, [
        f'<rect x="2.5" y="2.5" width="175" height="195" rx="26" fill="{g.TOFU_SHADE}" {ol(5)}/>',
        f'<rect x="5" y="5" width="170" height="184" rx="24" fill="{g.TOFU}"/>',
    ])
    g.write("UI/item_frame_selected.svg", 180, 200, [
        f'<rect x="5" y="5" width="170" height="190" rx="24" fill="none" stroke="{INK}" stroke-width="10"/>',
        f'<rect x="5" y="5" width="170" height="190" rx="24" fill="none" stroke="{g.BUTTER}" stroke-width="5"/>',
        f'<circle cx="152" cy="28" r="18" fill="{g.MINT}" {ol(4)}/>',
        f'<path d="M143 28 L150 35 L162 22" fill="none" stroke="{g.WHITE}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>',
    ])
    g.write("UI/tab_normal.svg", 260, 90, pill(g, 260, 90, g.TOFU_SHADE, edge=6, r=30))
    g.write("UI/tab_high.svg", 260, 90, pill(g, 260, 90, g.BUTTER, edge=6, r=30))
    for state, track, knob_x in (("on", g.MINT, 105), ("off", "#d8cabb", 35)):
        g.write(f"UI/switch_{state}.svg", 140, 70, [
            f'<rect x="2.5" y="2.5" width="135" height="65" rx="32.5" fill="{track}" {ol(5)}/>',
            f'<circle cx="{knob_x}" cy="35" r="24" fill="{g.TOFU}" {ol(4)}/>',
            f'<circle cx="{knob_x - 7}" cy="27" r="6" fill="{g.WHITE}"/>',
        ])
    g.write("UI/white.svg", 8, 8, ['<rect width="8" height="8" fill="#ffffff"/>'])


def icons(g):
    W, INK, ol = g.WHITE, g.INK, g.ol
    line = lambda d, inner=8, outer=17: g.inked_line(d, W, inner, outer)  # noqa: E731
    gear = []
    for i in range(32):
        a = math.radians(i * 11.25 - 5.6)
        r = 27 if (i // 2) % 2 == 0 else 20
        gear.append(f"{g.fmt(32 + r * math.cos(a))},{g.fmt(32 + r * math.sin(a))}")
    speaker = f'<path d="M8 24 L18 24 L30 12 L30 52 L18 40 L8 40 Z" fill="{W}" {ol(4.5)}/>'
    phone = [f'<rect x="20" y="8" width="24" height="48" rx="6" fill="{W}" {ol(4.5)}/>',
             f'<rect x="27" y="46" width="10" height="4" rx="2" fill="{INK}"/>']
    wiggles = [f'<path d="M12 22 L7 27 L12 32 L7 37 L12 42 M52 22 L57 27 L52 32 L57 37 L52 42" fill="none" {ol(4)}/>']
    slash = line("M10 10 L54 54", 6, 14)
    table = {
        "close": line("M18 18 L46 46 M46 18 L18 46"),
        "settings": [f'<polygon points="{" ".join(gear)}" fill="{W}" {ol(4.5)}/>',
                     f'<circle cx="32" cy="32" r="8" fill="{g.SKY}" {ol(4)}/>'],
        "shop": [f'<path d="M22 24 Q22 8 32 8 Q42 8 42 24" fill="none" {ol(4.5)}/>',
                 f'<path d="M12 22 L52 22 L49 54 Q48 58 44 58 L20 58 Q16 58 15 54 Z" fill="{W}" {ol(4.5)}/>',
                 f'<polygon points="{g.star_points(32, 39, 9, 4)}" fill="{g.BUTTER}" {ol(3)}/>'],
        "sound_on": [speaker, f'<path d="M38 24 Q43 32 38 40 M44 16 Q55 32 44 48" fill="none" {ol(4.5)}/>'],
        "sound_off": [speaker] + line("M40 24 L56 40 M56 24 L40 40", 5, 12),
        "vibrate_on": phone + wiggles,
        "vibrate_off": phone + slash,
        "home": [f'<path d="M32 8 L58 30 L50 30 L50 56 L14 56 L14 30 L6 30 Z" fill="{W}" {ol(4.5)}/>',
                 f'<rect x="26" y="38" width="12" height="18" rx="3" fill="{g.PEACH}" {ol(3.5)}/>'],
        "video": [f'<rect x="5" y="12" width="54" height="40" rx="9" fill="{W}" {ol(4.5)}/>',
                  f'<path d="M27 23 L42 32 L27 41 Z" fill="{g.PEACH}" {ol(3.5)}/>'],
        "lock": [f'<path d="M20 30 L20 20 Q20 8 32 8 Q44 8 44 20 L44 30" fill="none" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>',
                 f'<path d="M20 30 L20 20 Q20 8 32 8 Q44 8 44 20 L44 30" fill="none" stroke="#e9dccb" stroke-width="5" stroke-linecap="round"/>',
                 f'<rect x="10" y="28" width="44" height="30" rx="8" fill="{g.BUTTER}" {ol(4.5)}/>',
                 f'<path d="M32 38 L32 47" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'],
        "check": line("M14 33 L27 46 L51 19", 9, 18),
        "back": line("M40 12 L20 32 L40 52", 9, 18),
    }
    for name, body in table.items():
        g.write(f"UI/icon_{name}.svg", 64, 64, body)


# Block letters: skeleton strokes in a 70 x 90 cell, drawn with a drop shadow, a dark rim and a colour.
LETTERS = {
    "T": "M0 0 H70 M35 0 V90",
    "O": "M35 0 Q70 0 70 45 Q70 90 35 90 Q0 90 0 45 Q0 0 35 0 Z",
    "F": "M62 0 H0 V90 M0 44 H50",
    "U": "M0 0 V52 Q0 90 35 90 Q70 90 70 52 V0",
    "H": "M0 0 V90 M70 0 V90 M0 45 H70",
    "P": "M0 90 V0 H34 Q68 0 68 27 Q68 54 34 54 H0",
    "L": "M0 0 V90 H62",
    "M": "M0 90 V0 L35 52 L70 0 V90",
    "B": "M0 44 V0 H32 Q60 0 60 22 Q60 44 32 44 H0 V90 H38 Q68 90 68 67 Q68 44 38 44",
    "R": "M0 90 V0 H34 Q68 0 68 27 Q68 54 34 54 H0 M36 54 L68 90",
    "A": "M0 90 L35 0 L70 90 M15 58 H55",
}


def word(g, text, x0, y0, colours, advance=104, size=1.0):
    out = []
    for i, ch in enumerate(text):
        d = LETTERS[ch]
        t = f'translate({g.fmt(x0 + i * advance)} {y0}) scale({size})'
        out.append(f'<g transform="{t}"><g transform="translate(0 7)"><path d="{d}" fill="none" stroke="{g.INK}" stroke-width="40" stroke-linecap="round" stroke-linejoin="round"/></g>'
                   f'<path d="{d}" fill="none" stroke="{g.INK}" stroke-width="40" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{d}" fill="none" stroke="{colours[i % len(colours)]}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/></g>')
    return out


# Hand-drawn skeletons of the Chinese title, one 100 x 100 cell per character.
HANZI = {
    "dou": "M12 8 H88 M26 24 H74 V48 H26 Z M36 60 L42 74 M64 60 L58 74 M6 90 H94",
    "fu": "M50 0 L53 8 M14 14 H94 M20 14 V52 Q20 80 6 96 "
          "M44 22 L34 40 M40 32 V56 M52 32 H90 M78 22 V52 Q78 58 71 56 M60 40 L64 47 "
          "M34 66 V98 M34 66 H88 V92 Q88 98 82 96 M52 70 L44 82 M50 76 L58 84 M72 70 L64 82 M70 76 L78 84",
    "tiao": "M8 8 H34 V30 H8 Z M21 30 V84 M21 54 H35 M8 52 V86 M4 94 L38 80 "
            "M57 8 V64 Q57 86 44 96 M74 8 V84 Q74 94 84 94 H96 V86 "
            "M45 22 L50 30 M43 58 L52 48 M90 20 L84 30 M85 48 L95 58",
}


def hanzi(g, key, x, y, size, colour):
    d = HANZI[key]
    t = f"translate({g.fmt(x)} {g.fmt(y)}) scale({size})"
    return [f'<g transform="{t}"><g transform="translate(0 5)"><path d="{d}" fill="none" stroke="{g.INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/></g>'
            f'<path d="{d}" fill="none" stroke="{g.INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/></g>']


def mascot(g, x, y, w, h):
    """A small tofu with a face, for the logos."""
    face_scale = w / 140
    return ([f'<g transform="translate({g.fmt(x)} {g.fmt(y)})">'] + g.slab(w, h, 0, 18)
            + [f'<g transform="translate({g.fmt((w - 120 * face_scale) / 2)} {g.fmt(h * 0.3)}) scale({g.fmt(face_scale)})">']
            + g.tofu_face("happy") + ["</g></g>"])


def logos(g):
    en = (word(g, "LUMBRA", 47, 34, [g.PEACH, g.BUTTER, g.MINT, g.SKY, g.LILAC], advance=82, size=0.78)
          + mascot(g, 238, 166, 84, 64)
          + [f'<polygon points="{g.star_points(186, 198, 20, 8)}" fill="{g.BUTTER}" {g.ol(4)}/>',
             f'<polygon points="{g.star_points(372, 198, 12, 5, 4, 0)}" fill="{g.WHITE}" {g.ol(3)}/>'])
    g.write("UI/logo_en.svg", 560, 260, en)
    zh = []
    for i, (key, colour) in enumerate((("dou", g.PEACH), ("fu", g.BUTTER), ("tiao", g.MINT), ("tiao", g.SKY))):
        zh += hanzi(g, key, 24 + i * 134, 14 + (i % 2) * 10, 1.0, colour)
    # The product's name under the drawn title, in the same letters as the English logo.
    zh += word(g, "LUMBRA", 130, 168, [g.PEACH, g.BUTTER, g.MINT, g.SKY, g.LILAC], advance=56, size=0.5)
    zh += [f'<polygon points="{g.star_points(96, 196, 16, 6)}" fill="{g.BUTTER}" {g.ol(4)}/>',
           f'<polygon points="{g.star_points(464, 196, 16, 6)}" fill="{g.LILAC}" {g.ol(4)}/>']
    g.write("UI/logo_zh.svg", 560, 260, zh)
