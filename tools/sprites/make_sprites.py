#!/usr/bin/env python3
"""Writes the game's SVG sprites. Run from anywhere: python3 make_sprites.py OUT_DIR (the Sprites folder)"""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "."

INK = "#4a3a3a"      # outline and dark text
TOFU = "#fffdf5"
TOFU_SHADE = "#f1e4cf"
CREAM_TOP, CREAM_BOTTOM = "#fff6e6", "#ffe3c7"
PEACH, MINT, SKY, BUTTER, LILAC = "#ff9a8b", "#8fd6b4", "#8ec9ff", "#ffd166", "#c5a3ff"
ACCENT_DARK = {PEACH: "#e57a6b", MINT: "#66b892", SKY: "#64a8e6", BUTTER: "#e8b040", LILAC: "#a07ee6"}
ROSE = "#ff7f96"
SKIN = "#ffe2cf"
PINK_INNER = "#ffb3c1"
GOLD_DARK = "#f0b429"
WHITE = "#ffffff"


def write(rel, w, h, body, view=None):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    vb = view or f"0 0 {w} {h}"
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            + "\n".join("  " + line for line in body if line) + "\n</svg>\n")
    with open(path, "w") as f:
        f.write(text)


def ol(width=5):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return " ".join(pts)


def inked_line(d, colour, inner, outer):
    """A rounded stroke with a dark rim: the outline style for line icons and letters."""
    return [f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{outer}" stroke-linecap="round" stroke-linejoin="round"/>',
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{inner}" stroke-linecap="round" stroke-linejoin="round"/>']


# ---------------------------------------------------------------- the girl
# Head picture 150 x 150, pivot (neck point) at (75, 140). Face ellipse centre (75, 102).
SKINS = [
    # hair, dress, accessory
    ("#8a5a44", PEACH, "bow"),
    ("#f2c14e", MINT, "flower"),
    ("#5c4a44", LILAC, "cat_ears"),
    ("#ff9ab8", SKY, "star_clip"),
    ("#4a5a8c", BUTTER, "headphones"),
    ("#e88a4a", ROSE, "crown"),
    ("#a0522d", MINT, "leaf"),
    ("#3e3346", PEACH, "glasses"),
    ("#f7d37a", SKY, "beret"),
    ("#e6dff0", LILAC, "bunny_ears"),
    ("#a8d8ff", TOFU, "halo"),
]
EYES = [(57, 106), (93, 106)]


def mirror_x(d_pts, cx=75):
    return [(2 * cx - x, y) for x, y in d_pts]


def accessory_back(kind):
    if kind == "cat_ears":
        out = []
        for sx in (1, -1):
            def X(x):
                return fmt(75 + sx * (x - 75))
            out.append(f'<path d="M{X(20)} 86 L{X(24)} 30 Q{X(26)} 24 {X(32)} 28 L{X(66)} 58 Z" fill="{{hair}}" {ol(5)}/>')
            out.append(f'<path d="M{X(30)} 64 L{X(31)} 42 L{X(48)} 57 Z" fill="{PINK_INNER}"/>')
        return out
    if kind == "bunny_ears":
        out = []
        for cx, rot in ((54, -12), (96, 12)):
            out.append(f'<g transform="rotate({rot} {cx} 40)">'
                       f'<ellipse cx="{cx}" cy="32" rx="12" ry="30" fill="{TOFU}" {ol(5)}/>'
                       f'<ellipse cx="{cx}" cy="34" rx="5" ry="20" fill="{PINK_INNER}"/></g>')
        return out
    return []


def accessory_front(kind):
    if kind == "bow":
        return [f'<g transform="rotate(18 110 62)">'
                f'<path d="M110 62 L92 50 Q86 62 92 74 Z" fill="#ff6f8a" {ol(4)}/>'
                f'<path d="M110 62 L128 50 Q134 62 128 74 Z" fill="#ff6f8a" {ol(4)}/>'
                f'<circle cx="110" cy="62" r="6" fill="#ff6f8a" {ol(4)}/></g>']
    if kind == "flower":
        out = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            out.append(f'<circle cx="{fmt(112 + 9 * math.cos(a))}" cy="{fmt(62 + 9 * math.sin(a))}" r="7.5" fill="{TOFU}" {ol(3.5)}/>')
        out.append(f'<circle cx="112" cy="62" r="5.5" fill="{BUTTER}" {ol(3)}/>')
        return out
    if kind == "star_clip":
        return [f'<polygon points="{star_points(111, 64, 16, 7.5)}" fill="{BUTTER}" {ol(3.5)}/>']
    if kind == "headphones":
        d = "M17 100 C12 36 138 36 133 100"
        return (inked_line(d, PEACH, 6, 14)
                + [f'<rect x="6" y="86" width="20" height="32" rx="9" fill="{PEACH}" {ol(4)}/>',
                   f'<rect x="124" y="86" width="20" height="32" rx="9" fill="{PEACH}" {ol(4)}/>',
                   f'<rect x="11" y="93" width="6" height="18" rx="3" fill="{WHITE}" opacity="0.5"/>'])
    if kind == "crown":
        return [f'<path d="M52 58 L49 28 L63 42 L75 22 L87 42 L101 28 L98 58 Z" fill="{BUTTER}" {ol(4)}/>',
                f'<rect x="52" y="50" width="46" height="7" fill="{GOLD_DARK}"/>',
                f'<circle cx="75" cy="42" r="4" fill="{PEACH}" {ol(2.5)}/>']
    if kind == "leaf":
        return [f'<path d="M75 54 Q72 42 78 34" fill="none" {ol(4)}/>',
                f'<path d="M78 35 Q90 16 106 24 Q96 42 78 35 Z" fill="#7cc47a" {ol(3.5)}/>',
                f'<path d="M76 38 Q62 26 52 34 Q62 46 76 38 Z" fill="#7cc47a" {ol(3.5)}/>']
    if kind == "glasses":
        return ([f'<circle cx="{x}" cy="{y}" r="14" fill="none" {ol(3.5)}/>' for x, y in EYES]
                + [f'<path d="M71 104 Q75 100 79 104" fill="none" {ol(3.5)}/>',
                   f'<path d="M43 104 L28 100 M107 104 L122 100" fill="none" {ol(3.5)}/>',
                   f'<path d="M50 99 Q53 96 56 96 M86 99 Q89 96 92 96" fill="none" stroke="{WHITE}" stroke-width="2.5" stroke-linecap="round"/>'])
    if kind == "beret":
        return [f'<rect x="70" y="30" width="8" height="10" rx="3" fill="#e8575a" {ol(3.5)}/>',
                f'<ellipse cx="70" cy="52" rx="46" ry="15" transform="rotate(-10 70 52)" fill="#e8575a" {ol(4)}/>',
                f'<path d="M40 50 Q56 42 78 42" fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.45"/>']
    if kind == "halo":
        return inked_line("M43 24 A32 9 0 1 0 107 24 A32 9 0 1 0 43 24 Z", BUTTER, 6, 12)
    return []


def head_parts(hair, acc):
    back = [p.replace("{hair}", hair) for p in accessory_back(acc)]
    return back + [
        # back hair: a bob with side locks beside the cheeks
        f'<path d="M13 128 L13 100 C13 66 40 50 75 50 C110 50 137 66 137 100 L137 128 Q137 134 131 134 '
        f'L119 134 Q113 134 113 128 L113 112 L37 112 L37 128 Q37 134 31 134 L19 134 Q13 134 13 128 Z" fill="{hair}" {ol(5)}/>',
        f'<ellipse cx="75" cy="102" rx="52" ry="42" fill="{SKIN}" {ol(5)}/>',
        f'<ellipse cx="45" cy="121" rx="9" ry="5" fill="{PEACH}" opacity="0.55"/>',
        f'<ellipse cx="105" cy="121" rx="9" ry="5" fill="{PEACH}" opacity="0.55"/>',
    ] + [f'<ellipse cx="{x}" cy="{y}" rx="5" ry="6.5" fill="{INK}"/>' for x, y in EYES] + [
        f'<circle cx="{x + 1.5}" cy="{y - 2.5}" r="1.8" fill="{WHITE}"/>' for x, y in EYES] + [
        f'<path d="M69 119 Q75 125 81 119" fill="none" {ol(3.2)}/>',
        # fringe over the forehead, scalloped so it stops above the eyes
        f'<path d="M22 102 C16 66 44 52 75 52 C106 52 134 66 128 102 Q124 84 110 80 Q102 91 90 80 '
        f'Q80 91 70 80 Q60 91 50 80 Q30 82 22 102 Z" fill="{hair}" {ol(5)}/>',
        f'<path d="M42 70 Q56 60 72 60" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.45"/>',
    ] + accessory_front(acc)


def body_parts(dress):
    return [
        f'<rect x="43" y="0" width="14" height="16" rx="4" fill="{SKIN}" {ol(4)}/>',
        f'<rect x="35" y="76" width="11" height="24" rx="4" fill="{SKIN}" {ol(4)}/>',
        f'<rect x="54" y="76" width="11" height="24" rx="4" fill="{SKIN}" {ol(4)}/>',
        f'<rect x="27" y="94" width="22" height="13" rx="6.5" fill="#7a5040" {ol(4)}/>',
        f'<rect x="51" y="94" width="22" height="13" rx="6.5" fill="#7a5040" {ol(4)}/>',
        f'<path d="M34 10 L66 10 Q72 10 74 16 L90 76 Q92 84 84 84 L16 84 Q8 84 10 76 L26 16 Q28 10 34 10 Z" fill="{dress}" {ol(5)}/>',
        f'<path d="M13.5 70 L86.5 70 L88.5 77 Q89.5 81.5 84 81.5 L16 81.5 Q10.5 81.5 11.5 77 Z" fill="{INK}" opacity="0.12"/>',
        f'<path d="M35 11 Q41 25 50 15 Q59 25 65 11 Z" fill="{TOFU}" {ol(3.5)}/>',
        f'<circle cx="50" cy="36" r="3" fill="{TOFU}" {ol(2.5)}/>',
        f'<circle cx="50" cy="50" r="3" fill="{TOFU}" {ol(2.5)}/>',
    ]


def girl():
    write("Role/arm.svg", 24, 56, [
        f'<rect x="5" y="3" width="14" height="44" rx="7" fill="{SKIN}" {ol(4)}/>',
        f'<circle cx="12" cy="45" r="8" fill="{SKIN}" {ol(4)}/>',
        f'<rect x="8" y="6" width="8" height="30" rx="4" fill="{SKIN}"/>',
    ])
    for n, (hair, dress, acc) in enumerate(SKINS):
        write(f"Role/role_{n}_body.svg", 100, 110, body_parts(dress))
        write(f"Role/role_{n}_head.svg", 150, 150, head_parts(hair, acc))
        s = 0.86
        shoulders = [
            f'<path d="M54 128 L106 128 Q114 128 117 136 L128 166 L32 166 L43 136 Q46 128 54 128 Z" fill="{dress}" {ol(5)}/>',
            f'<path d="M57 129 Q66 146 80 134 Q94 146 103 129 Z" fill="{TOFU}" {ol(3.5)}/>',
        ]
        head = [f'<g transform="translate({fmt(80 - 75 * s)} 2) scale({s})">'] + head_parts(hair, acc) + ["</g>"]
        write(f"Role/role_{n}_icon.svg", 160, 160, shoulders + head)
    # reaction overlays: 80 x 40 over the head's face area (head x 35..115, y 92..132)
    patch = [f'<ellipse cx="{x - 35}" cy="{y - 92}" rx="10" ry="11" fill="{SKIN}"/>' for x, y in EYES] + [
        f'<ellipse cx="40" cy="29" rx="9" ry="6" fill="{SKIN}"/>']
    write("Role/face_happy.svg", 80, 40, patch + [
        f'<path d="M15 17 Q22 7 29 17 M51 17 Q58 7 65 17" fill="none" {ol(3.5)}/>',
        f'<path d="M33 25 Q40 36 47 25 Z" fill="#e8575a" {ol(3)}/>',
    ])
    spiral = "m-1 0 a1.5 1.5 0 1 1 3 0 a3 3 0 1 1 -6 0 a4.5 4.5 0 1 1 9 0 a6 6 0 1 1 -12 0"
    write("Role/face_hit.svg", 80, 40, patch + [
        f'<path d="M22 14 {spiral} M58 14 {spiral}" fill="none" {ol(2.5)}/>',
        f'<ellipse cx="40" cy="29" rx="4" ry="4.5" fill="none" {ol(3)}/>',
    ])


# ---------------------------------------------------------------- tofu
DOUFU = [
    # name, body, shade
    ("plain", TOFU, TOFU_SHADE),
    ("egg", "#ffeaa8", "#f5d27a"),
    ("matcha", "#d2eab8", "#a9cf8a"),
    ("sesame", "#f4eee4", "#e3d7c4"),
    ("strawberry", "#ffd3da", "#f7aab6"),
    ("chocolate", "#c08a62", "#9c6a48"),
    ("mapo", "#ff9a7e", "#e8705e"),
    ("lavender", "#e6d8ff", "#c9b0f5"),
    ("almond", "#f6e7cc", "#e2caa0"),
    ("rainbow", None, None),
]
RAINBOW = [PEACH, BUTTER, MINT, SKY, LILAC]


def slab(w, h, skin, r=24):
    """Body of one tofu slab: w x h picture, outline inside the picture."""
    name, body, shade = DOUFU[skin]
    x0, y0, iw, ih = 2.5, 2.5, w - 5, h - 5
    out = []
    if name == "rainbow":
        stops = []
        for i, c in enumerate(RAINBOW):
            stops.append(f'<stop offset="{i * 20}%" stop-color="{c}"/><stop offset="{(i + 1) * 20}%" stop-color="{c}"/>')
        out.append(f'<defs><linearGradient id="rb" x1="0%" y1="0%" x2="0%" y2="100%">{"".join(stops)}</linearGradient></defs>')
        fill = "url(#rb)"
    else:
        fill = body
    out.append(f'<rect x="{x0}" y="{y0}" width="{iw}" height="{ih}" rx="{r}" fill="{fill}"/>')
    if shade:
        sh = ih * 0.3
        out.append(f'<path d="M{x0} {fmt(y0 + ih - sh)} L{x0 + iw} {fmt(y0 + ih - sh)} L{x0 + iw} {fmt(y0 + ih - r)} '
                   f'Q{x0 + iw} {y0 + ih} {fmt(x0 + iw - r)} {y0 + ih} L{fmt(x0 + r)} {y0 + ih} Q{x0} {y0 + ih} {x0} {fmt(y0 + ih - r)} Z" fill="{shade}"/>')
    else:
        out.append(f'<rect x="{x0}" y="{fmt(y0 + ih * 0.7)}" width="{iw}" height="{fmt(ih * 0.3)}" rx="{r}" fill="{INK}" opacity="0.08"/>')
    out.append(f'<rect x="{fmt(x0 + r)}" y="{x0 + 6}" width="{fmt(iw - 2 * r)}" height="7" rx="3.5" fill="{WHITE}" opacity="0.6"/>')
    out += toppings(name, w, h)
    out.append(f'<rect x="{x0}" y="{y0}" width="{iw}" height="{ih}" rx="{r}" fill="none" {ol(5)}/>')
    return out


def toppings(name, w, h):
    """Small marks that make a skin read at a glance; kept off the face in the middle."""
    spots = [(0.12, 0.35), (0.2, 0.62), (0.3, 0.3), (0.7, 0.32), (0.8, 0.6), (0.88, 0.38), (0.16, 0.8), (0.84, 0.8)]
    if w < 300:
        spots = [(0.15, 0.3), (0.85, 0.3), (0.2, 0.85), (0.8, 0.85)]
    out = []
    if name == "sesame":
        for i, (fx, fy) in enumerate(spots):
            out.append(f'<ellipse cx="{fmt(fx * w)}" cy="{fmt(fy * h)}" rx="4" ry="2.2" transform="rotate({(i * 47) % 180 - 90} {fmt(fx * w)} {fmt(fy * h)})" fill="{INK}"/>')
    elif name == "strawberry":
        for fx, fy in spots:
            out.append(f'<path d="M{fmt(fx * w)} {fmt(fy * h - 4)} Q{fmt(fx * w + 3)} {fmt(fy * h + 2)} {fmt(fx * w)} {fmt(fy * h + 4)} Q{fmt(fx * w - 3)} {fmt(fy * h + 2)} {fmt(fx * w)} {fmt(fy * h - 4)} Z" fill="{ROSE}"/>')
    elif name == "chocolate":
        d = f"M{fmt(w * 0.06)} 16 " + " ".join(
            f"Q{fmt(w * (0.06 + 0.11 * i + 0.055))} {30 if i % 2 == 0 else 20} {fmt(w * (0.06 + 0.11 * (i + 1)))} 16" for i in range(8))
        out.append(f'<path d="{d}" fill="none" stroke="#7a4a30" stroke-width="5" stroke-linecap="round"/>')
    elif name == "mapo":
        for i, (fx, fy) in enumerate(spots):
            colour = "#d9483b" if i % 2 == 0 else MINT
            out.append(f'<circle cx="{fmt(fx * w)}" cy="{fmt(fy * h)}" r="{4 if i % 2 == 0 else 3}" fill="{colour}"/>')
    elif name == "almond":
        for i, (fx, fy) in enumerate(spots[:6]):
            out.append(f'<ellipse cx="{fmt(fx * w)}" cy="{fmt(fy * h)}" rx="8" ry="4.5" transform="rotate({-30 + i * 25} {fmt(fx * w)} {fmt(fy * h)})" fill="#e8c48e" stroke="#c49a64" stroke-width="2"/>')
    elif name == "matcha":
        for fx, fy in spots[::2]:
            out.append(f'<circle cx="{fmt(fx * w)}" cy="{fmt(fy * h)}" r="3" fill="#8cbf6a" opacity="0.8"/>')
    elif name == "lavender":
        for fx, fy in spots[1::2]:
            out.append(f'<polygon points="{star_points(fx * w, fy * h, 6, 2.6, 4, 0)}" fill="{WHITE}" opacity="0.9"/>')
    return out


# Tofu face area: 120 x 50, slab x 190..310, y 30..80; centre (250, 55) is 45 above the pivot.
FACE_W, FACE_H = 120, 50
T_EYES = [(40, 20), (80, 20)]


def tofu_face(kind):
    e = T_EYES
    blush = [f'<ellipse cx="{x}" cy="30" rx="9" ry="5" fill="{PEACH}" opacity="0.6"/>' for x in (18, 102)]
    if kind == "idle":
        return blush + [f'<circle cx="{x}" cy="{y}" r="5.5" fill="{INK}"/>' for x, y in e] + [
            f'<circle cx="{x + 1.8}" cy="{y - 2}" r="1.8" fill="{WHITE}"/>' for x, y in e] + [
            f'<path d="M54 27 Q60 33 66 27" fill="none" {ol(3.5)}/>']
    if kind == "happy":
        return blush + [
            f'<path d="M32 22 Q40 11 48 22 M72 22 Q80 11 88 22" fill="none" {ol(4)}/>',
            f'<path d="M50 26 Q60 42 70 26 Z" fill="#e8575a" {ol(3.5)}/>']
    if kind == "worry":
        return blush + [f'<ellipse cx="{x}" cy="{y + 1}" rx="5" ry="6.5" fill="{INK}"/>' for x, y in e] + [
            f'<path d="M31 9 L46 5 M74 5 L89 9" fill="none" {ol(3.5)}/>',
            f'<path d="M50 33 Q55 27 60 33 Q65 39 70 33" fill="none" {ol(3.5)}/>',
            f'<path d="M108 4 Q114 13 111 17 Q105 19 104 13 Q104 9 108 4 Z" fill="{SKY}" {ol(2.5)}/>']
    if kind == "dizzy":
        spiral = "m-1 0 a1.5 1.5 0 1 1 3 0 a3 3 0 1 1 -6 0 a4.5 4.5 0 1 1 9 0 a6 6 0 1 1 -12 0"
        return blush + [
            f'<path d="M40 20 {spiral} M80 20 {spiral}" fill="none" {ol(2.8)}/>',
            f'<path d="M48 34 Q52 29 56 34 Q60 39 64 34 Q68 29 72 34" fill="none" {ol(3.2)}/>']
    raise ValueError(kind)


# A stacked block's width: wide enough that her feet still stand on its end at a landing 3.0 off
# its centre (the near-edge reaction), with the block's triggers matched to it in the templates.
SLAB_W = 600


def tofu():
    for n in range(len(DOUFU)):
        face = [f'<g transform="translate({SLAB_W // 2 - FACE_W // 2} 30)">'] + tofu_face("idle") + ["</g>"]
        write(f"Doufu/doufu_{n}.svg", SLAB_W, 100, slab(SLAB_W, 100, n) + face)
        write(f"Doufu/doufu_{n}_blank.svg", SLAB_W, 100, slab(SLAB_W, 100, n))
        cube = [f'<g transform="translate(10 24)">'] + slab(140, 112, n, 26) + [
            f'<g transform="translate(10 34)">'] + tofu_face("idle") + ["</g></g>"]
        write(f"Doufu/doufu_{n}_icon.svg", 160, 160, cube)
    for kind in ("idle", "happy", "worry", "dizzy"):
        write(f"Doufu/face_{kind}.svg", FACE_W, FACE_H, tofu_face(kind))


if __name__ == "__main__":
    girl()
    tofu()
    import make_sprites_ui  # noqa: E402  (scene, UI and logos live beside this file)
    make_sprites_ui.run(sys.modules[__name__])
