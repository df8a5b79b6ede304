"""Writes the game's templates, animation clips and the game scene (the girl and tofu skins as
variants of one base each, the sliding blocks, the effects) into assets/Resources. The output is
committed and may be read and tweaked by hand; change the numbers here and re-run to keep them in
step: python3 tools/game-assets/make_game_assets.py"""
import json, os
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Resources')
def w(path, obj, compact_keys=False):
    full = os.path.join(R, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    txt = json.dumps(obj, indent=2, ensure_ascii=False)
    # keep key lists on one line for readability
    import re
    txt = re.sub(r'\[\s+([-\d.e]+),\s+([-\d.e]+|true|false|"[^"]*")\s+\]', r'[\1, \2]', txt)
    txt = re.sub(r'\[\s+([-\d.e]+),\s+([-\d.e]+),\s+([-\d.e]+)\s+\]', r'[\1, \2, \3]', txt)
    txt = re.sub(r'\[\s+("[^"]*"(?:,\s+"[^"]*")*)\s+\]', lambda m: '[' + re.sub(r',\s+', ', ', m.group(1)) + ']', txt)
    open(full, 'w').write(txt + '\n')

def curve(path, prop, keys, interp='smooth'):
    c = {}
    if path: c['path'] = path
    c['property'] = prop
    if interp != 'linear': c['interpolation'] = interp
    c['keys'] = keys
    return c

# ---------------- girl clips ----------------
P, RIG, AL, AR, HEAD = 'Pivot', 'Pivot/Feet/Rig', 'Pivot/Feet/Rig/ArmL', 'Pivot/Feet/Rig/ArmR', 'Pivot/Feet/Rig/Head'
FH, FX, SH = 'Pivot/Feet/Rig/Head/FaceHappy', 'Pivot/Feet/Rig/Head/FaceHit', 'Shadow'
def girl(length, loop, spin, sx, sy, ry, al, ar, head, happy, hit, shadow):
    cs = [curve(P, 'rotation.z', spin), curve(RIG, 'localScale.x', sx), curve(RIG, 'localScale.y', sy),
          curve(RIG, 'localPosition.y', ry), curve(AL, 'rotation.z', al), curve(AR, 'rotation.z', ar),
          curve(HEAD, 'rotation.z', head),
          curve(FH, 'active', [[0, happy]], 'constant') if not isinstance(happy, list) else curve(FH, 'active', happy, 'constant'),
          curve(FX, 'active', [[0, hit]], 'constant'),
          curve(SH, 'active', [[0, shadow]], 'constant')]
    return {'length': length, 'loop': loop, 'curves': cs}
Z = lambda v=0: [[0, v]]
clips = {
 'girl_idle': girl(2.0, True, Z(), [[0,1],[1,0.985],[2,1]], [[0,1],[1,1.03],[2,1]], Z(),
                   [[0,-12],[1,-8],[2,-12]], [[0,12],[1,8],[2,12]], [[0,0],[1,2],[2,0]], False, False, True),
 'girl_ready': girl(1.2, True, Z(), [[0,1.06],[0.6,1.04],[1.2,1.06]], [[0,0.9],[0.6,0.93],[1.2,0.9]], Z(),
                   [[0,-28],[0.6,-24],[1.2,-28]], [[0,28],[0.6,24],[1.2,28]], Z(-3), False, False, True),
 'girl_jump': girl(0.4, False, Z(), [[0,0.88],[0.4,0.97]], [[0,1.16],[0.4,1.03]], Z(),
                   [[0,-60],[0.15,-128],[0.4,-118]], [[0,60],[0.15,128],[0.4,118]], Z(), False, False, False),
 'girl_drop': girl(0.35, False, Z(), [[0,1.16],[0.12,0.95],[0.24,1.02],[0.35,1]], [[0,0.8],[0.12,1.06],[0.24,0.98],[0.35,1]], Z(),
                   [[0,-50],[0.35,-12]], [[0,50],[0.35,12]], Z(), [[0,True],[0.35,False]], False, True),
 'girl_hit_right': girl(0.5, False, [[0,0],[0.5,-360]], Z(1), Z(1), Z(),
                   [[0,-12],[0.2,-120],[0.5,-70]], [[0,12],[0.2,120],[0.5,70]], Z(), False, True, False),
 'girl_hit_left': girl(0.5, False, [[0,0],[0.5,360]], Z(1), Z(1), Z(),
                   [[0,-12],[0.2,-120],[0.5,-70]], [[0,12],[0.2,120],[0.5,70]], Z(), False, True, False),
 'girl_win': girl(0.8, True, Z(), [[0,1.05],[0.1,0.97],[0.4,1],[0.7,1.03],[0.8,1.05]], [[0,0.92],[0.1,1.05],[0.4,1],[0.7,0.96],[0.8,0.92]],
                   [[0,0],[0.2,0.14],[0.4,0],[0.8,0]],
                   [[0,-150],[0.4,-125],[0.8,-150]], [[0,125],[0.4,150],[0.8,125]], [[0,-4],[0.4,4],[0.8,-4]], True, False, True),
}
def warry(side):
    s = 1 if side == 'left' else -1   # lean toward the edge she is on
    return girl(1.0, False, [[0,0],[0.12,9*s],[0.45,6*s],[0.8,2*s],[1.0,0]], Z(1), [[0,0.95],[0.15,1.02],[1.0,1]], Z(),
                [[0,-20],[0.1,-140],[0.2,-60],[0.3,-150],[0.4,-70],[0.5,-140],[0.7,-40],[1.0,-12]],
                [[0,20],[0.1,70],[0.2,150],[0.3,60],[0.4,140],[0.5,70],[0.7,40],[1.0,12]],
                [[0,0],[0.15,-6*s],[0.3,5*s],[0.45,-4*s],[0.6,2*s],[1.0,0]], False, False, True)
clips['girl_warry_left'] = warry('left'); clips['girl_warry_right'] = warry('right')

# ---------------- tofu clips (on "Anim") ----------------
def tofu(face, curves, length=0.5):
    return {'length': length, 'loop': False,
            'curves': curves + [curve('Face', 'picture', [[0, 'Sprites/Doufu/' + face]], 'constant')]}
squash = [curve('', 'localScale.x', [[0,1],[0.08,1.08],[0.2,0.97],[0.32,1.02],[0.5,1]]),
          curve('', 'localScale.y', [[0,1],[0.08,0.84],[0.2,1.06],[0.32,0.98],[0.5,1]]),
          curve('', 'rotation.z', Z()), curve('', 'localPosition.x', Z())]
def wobble(s):
    return [curve('', 'localScale.x', Z(1)), curve('', 'localScale.y', [[0,1],[0.08,0.92],[0.25,1]]),
            curve('', 'rotation.z', [[0,0],[0.1,4*s],[0.22,-2.5*s],[0.34,1.2*s],[0.5,0]]),
            curve('', 'localPosition.x', Z()),
            curve('Face', 'localPosition.x', [[0,0],[0.1,-14*s],[0.3,-8*s],[0.5,-6*s]])]
def shake(s):
    return [curve('', 'localScale.x', Z(1)), curve('', 'localScale.y', Z(1)), curve('', 'rotation.z', [[0,0],[0.1,-3*s],[0.3,1*s],[0.5,0]]),
            curve('', 'localPosition.x', [[0,0],[0.05,12*s],[0.1,-10*s],[0.15,8*s],[0.2,-6*s],[0.25,4*s],[0.3,-2*s],[0.4,1*s],[0.5,0]], 'linear')]
clips['doufu_drop'] = tofu('face_happy', squash + [curve('Face', 'localPosition.x', Z())])
clips['doufu_drop_left'] = tofu('face_worry', wobble(1))
clips['doufu_drop_right'] = tofu('face_worry', wobble(-1))
clips['doufu_hit_left'] = tofu('face_dizzy', shake(1))    # hit by its left side: pushed to the left
clips['doufu_hit_right'] = tofu('face_dizzy', shake(-1))

# ---------------- block slide ----------------
# Times at speed 1 (the spawner slows the clip down to 0.5). The block creeps in while it is the
# cue for the tap, dashes under her while she is in the air, is slowest where a landing is centred
# and stops just past the reach of her feet: as long from her reach to the centred zone as from
# the centred zone out of reach again, so a late tap costs as much as an early one. Her contact with
# a sliding block's top reaches 320 px from its centre; where it stops (336) the trailing side
# still covers her feet, so a jump that comes down after the stop is a hit, never a miss.
SLIDE_KNOTS = [(0, -720), (0.2, -610), (1.40, -360), (1.425, -320),                 # creep, arrival
               (1.57, -50), (1.68, 50),                                            # centred zone
               (1.775, 300), (1.815, 320), (1.84, 336)]                            # far edge, stop
SLIDE = SLIDE_KNOTS[-1][0]

def monotone_cubic(knots):
    """x(t) through the knots, never overshooting between them (Fritsch-Carlson slopes)."""
    ts = [k[0] for k in knots]; xs = [k[1] for k in knots]; n = len(knots)
    d = [(xs[i + 1] - xs[i]) / (ts[i + 1] - ts[i]) for i in range(n - 1)]
    m = [d[0]] + [0.0] * (n - 2) + [0.0]
    for i in range(1, n - 1):
        if d[i - 1] * d[i] > 0:
            h0, h1 = ts[i] - ts[i - 1], ts[i + 1] - ts[i]
            m[i] = (3 * h0 + 3 * h1) / ((2 * h1 + h0) / d[i - 1] + (h1 + 2 * h0) / d[i])
    def x(t):
        i = max(j for j in range(n - 1) if ts[j] <= t) if t < ts[-1] else n - 2
        h = ts[i + 1] - ts[i]; s = min(max((t - ts[i]) / h, 0.0), 1.0)
        return ((2 * s**3 - 3 * s**2 + 1) * xs[i] + (s**3 - 2 * s**2 + s) * h * m[i] +
                (-2 * s**3 + 3 * s**2) * xs[i + 1] + (s**3 - s**2) * h * m[i + 1])
    return x

def slide_keys(sign, tolerance=0.5, step=1 / 240):
    """Linear keys following the curve within `tolerance` px: dense where it bends, sparse where not."""
    x = monotone_cubic(SLIDE_KNOTS)
    samples = [(round(i * step, 4), sign * x(i * step)) for i in range(int(round(SLIDE / step)) + 1)]
    keys, start = [samples[0]], 0
    for end in range(2, len(samples)):
        t0, x0 = samples[start]; t1, x1 = samples[end]
        if any(abs(x0 + (x1 - x0) * (samples[k][0] - t0) / (t1 - t0) - samples[k][1]) > tolerance
               for k in range(start + 1, end)):
            start = end - 1
            keys.append(samples[start])
    keys.append(samples[-1])
    return [[t, round(v, 1)] for t, v in keys]

clips['prop_slide_r'] = {'length': SLIDE, 'loop': False, 'curves': [curve('', 'localPosition.x', slide_keys(1), 'linear')]}
clips['prop_slide_l'] = {'length': SLIDE, 'loop': False, 'curves': [curve('', 'localPosition.x', slide_keys(-1), 'linear')]}

# ---------------- effects ----------------
clips['fx_drop'] = {'length': 0.5, 'loop': False, 'curves': [
    curve('Sparkle', 'localScale.x', [[0,0.4],[0.15,1.05],[0.5,1.25]]),
    curve('Sparkle', 'localScale.y', [[0,0.3],[0.15,1.0],[0.5,1.15]]),
    curve('Sparkle', 'alpha', [[0,1],[0.25,1],[0.5,0]])]}
clips['fx_win'] = {'length': 2.0, 'loop': False, 'curves': [
    curve('Burst', 'localScale.x', [[0,0.2],[0.35,1.15],[0.6,1.0],[2.0,1.1]]),
    curve('Burst', 'localScale.y', [[0,0.2],[0.35,1.15],[0.6,1.0],[2.0,1.1]]),
    curve('Burst', 'rotation.z', [[0,0],[2.0,-35]]),
    curve('Burst', 'alpha', [[0,0],[0.1,1],[1.4,1],[2.0,0]])]}
for name, c in clips.items():
    w('Anim/%s.clip' % name, c)

# ---------------- girl templates ----------------
def sprite(pic, pivot=None, order=10, **kw):
    c = {'type': 'Sprite', 'picture': pic, 'sortingOrder': order}
    if pivot: c['pivot'] = pivot
    c.update(kw)
    return c
states = {s: 'Anim/girl_' + s for s in ['idle','ready','jump','drop','hit_left','hit_right','win','warry_left','warry_right']}
role_base = {
  'name': 'role_base',
  'components': [
    {'type': 'Rigidbody2D', 'bodyType': 'Kinematic', 'gravityScale': 0},
    # her feet box (her shoes, 40 px wide) stands on her origin, so a landing is the frame her soles
    # meet the block's top; with the 600 px strip her reach is 320 px, and at a landing 300 px off
    # the block's centre her inner shoe is still on its end
    {'type': 'BoxCollider2D', 'size': [0.4, 0.4], 'offset': [0, 0.2]},
    {'type': 'Animator', 'states': states, 'defaultState': 'idle'}],
  'children': [
    {'name': 'Shadow', 'components': [sprite('Sprites/Scene/shadow', None, 9)]},
    {'name': 'Pivot', 'transform': {'position': [0, 0.95, 0]}, 'children': [
      {'name': 'Feet', 'transform': {'position': [0, -0.95, 0]}, 'children': [
      {'name': 'Rig', 'children': [
        {'name': 'Body', 'components': [sprite('Sprites/Role/role_0_body', [0.5, 0])]},
        {'name': 'ArmL', 'transform': {'position': [-0.24, 0.92, 0], 'rotation': [0, 0, -12]},
         'components': [sprite('Sprites/Role/arm', [0.5, 0.8214])]},
        {'name': 'ArmR', 'transform': {'position': [0.24, 0.92, 0], 'rotation': [0, 0, 12]},
         'components': [sprite('Sprites/Role/arm', [0.5, 0.8214])]},
        {'name': 'Head', 'transform': {'position': [0, 1.04, 0]},
         'components': [sprite('Sprites/Role/role_0_head', [0.5, 0.0667])],
         'children': [
           {'name': 'FaceHappy', 'active': False, 'transform': {'position': [0, 0.28, 0]}, 'components': [sprite('Sprites/Role/face_happy')]},
           {'name': 'FaceHit', 'active': False, 'transform': {'position': [0, 0.28, 0]}, 'components': [sprite('Sprites/Role/face_hit')]}]}]}]}]}]}
w('Role/role_base.tpl', role_base)
for n in range(11):
    w('Role/role_%d.tpl' % n, {'base': 'Role/role_base', 'children': [{'name': 'Pivot', 'children': [{'name': 'Feet', 'children': [{'name': 'Rig', 'children': [
        {'name': 'Body', 'components': [{'type': 'Sprite', 'picture': 'Sprites/Role/role_%d_body' % n}]},
        {'name': 'Head', 'components': [{'type': 'Sprite', 'picture': 'Sprites/Role/role_%d_head' % n}]}]}]}]}]})

# ---------------- tofu templates (stack space: 1 unit = 1 design pixel) ----------------
tstates = {s: 'Anim/' + s for s in ['doufu_drop','doufu_drop_left','doufu_drop_right','doufu_hit_left','doufu_hit_right']}
S100 = {'scale': [100, 100, 1]}
doufu_base = {
  'name': 'doufu_base',
  'children': [
    {'name': 'Image', 'transform': S100, 'components': [sprite('Sprites/Doufu/doufu_0', [0.5, 0], 0)]},
    {'name': 'Anim', 'active': False,
     'components': [{'type': 'Animator', 'states': tstates, 'defaultState': 'doufu_drop'}],
     'children': [
       {'name': 'Slab', 'transform': S100, 'components': [sprite('Sprites/Doufu/doufu_0_blank', [0.5, 0], 0)]},
       {'name': 'Face', 'transform': {'position': [0, 45, 0], 'scale': [100, 100, 1]}, 'components': [sprite('Sprites/Doufu/face_idle', None, 1)]}]},
    {'name': 'Text', 'transform': {'position': [150, 50, 0], 'scale': [100, 100, 1]},
     'components': [{'type': 'TextMesh', 'text': '', 'fontSize': 32, 'color': '#4a3a3a', 'anchor': 'MiddleCenter', 'sortingOrder': 2}]}]}
w('Doufu/doufu_base.tpl', doufu_base)
for n in range(10):
    w('Doufu/doufu_%d.tpl' % n, {'base': 'Doufu/doufu_base', 'children': [
        {'name': 'Image', 'components': [{'type': 'Sprite', 'picture': 'Sprites/Doufu/doufu_%d' % n}]},
        {'name': 'Anim', 'children': [{'name': 'Slab', 'components': [{'type': 'Sprite', 'picture': 'Sprites/Doufu/doufu_%d_blank' % n}]}]}]})

# ---------------- blocks ----------------
# Prop space is design pixels; the tofu anchor sits 208 above the block's origin so that at local
# y -208 under the spawner the sliding tofu is at the girl's level.
TOP = 208
def trigger(name, kind, pos, size, offset):
    return {'name': name, 'transform': {'position': pos},
            'components': [{'type': 'Rigidbody2D', 'gravityScale': 0},
                           {'type': 'BoxCollider2D', 'size': size, 'offset': offset, 'isTrigger': True},
                           {'type': kind}]}
prop_r = {
  'name': 'Prop_R',
  'components': [{'type': 'Animator', 'states': {'slide': 'Anim/prop_slide_r'}, 'defaultState': 'slide'}],
  'children': [
    {'name': 'TrProp', 'transform': {'position': [0, TOP, 0]}},
    # centre of the block; the strip is its top face (the block is 600 wide), 90..110 over its foot
    trigger('DropTrigger', 'DropTrigger', [0, TOP + 50, 0], [600, 20], [0, 50]),
    # the lower 76 px of each side, reaching 32 px past the strip's ends
    trigger('LeftHitTrigger', 'LeftHitTrigger', [-306, TOP + 38, 0], [52, 76], [0, 0]),
    trigger('RightHitTrigger', 'RightHitTrigger', [306, TOP + 38, 0], [52, 76], [0, 0])]}
w('Prop/Prop_R.tpl', prop_r)
w('Prop/Prop_L.tpl', {'base': 'Prop/Prop_R', 'components': [{'type': 'Animator', 'states': {'slide': 'Anim/prop_slide_l'}}]})

# ---------------- effects (made under the girl: world units) ----------------
w('Effects/drop.tpl', {'name': 'drop', 'components': [{'type': 'Animator', 'states': {'play': 'Anim/fx_drop'}, 'defaultState': 'play'}],
   'children': [{'name': 'Sparkle', 'transform': {'position': [0, 1, 0]}, 'components': [sprite('Sprites/Scene/sparkle', [0.5, 0], 8)]}]})
w('TX/TX_Win.tpl', {'name': 'TX_Win', 'components': [{'type': 'Animator', 'states': {'play': 'Anim/fx_win'}, 'defaultState': 'play'}],
   'children': [{'name': 'Burst', 'transform': {'position': [0, 1.0, 0]}, 'components': [sprite('Sprites/Scene/win_burst', None, 8)]}]})

# ---------------- the game scene ----------------
scene = {'roots': [
  {'name': 'Main Camera', 'transform': {'position': [0, 0, -10]},
   'components': [{'type': 'Camera', 'orthographicSize': 6.4, 'depth': 0, 'clearFlags': 'SolidColor', 'background': '#fff6e6',
                   'cullingMask': ['Default', 'TransparentFX', 'Ignore Raycast', 'Water']},
                  {'type': 'CameraFit'}]},
  {'name': 'Background', 'components': [sprite('Sprites/Scene/background', None, -100), {'type': 'BackgroundFit'}]},
  {'name': 'Game', 'components': [{'type': 'SceneMgr'}], 'children': [
    {'name': 'Tr_View', 'transform': {'scale': [0.01, 0.01, 1]}, 'children': [
      {'name': 'Tr_Map', 'transform': {'position': [0, 0, 760]}, 'children': [
        # the top of the stack, where her feet rest, 40 px over the screen's centre
        {'name': 'Tr_Field', 'transform': {'position': [0, 40, 0]}, 'children': [
          {'name': 'Tr_desk', 'children': [
            {'name': 'Desk', 'transform': {'position': [0, -100, 0], 'scale': [100, 100, 1]},
             'components': [sprite('Sprites/Scene/desk', [0.5, 1.0], -1)]},
            {'name': 'Tr_Props', 'transform': {'position': [0, -100, 0]}},
            {'name': 'Tr_Finish', 'active': False, 'children': [
              {'name': 'Ribbon', 'transform': {'scale': [100, 100, 1]},
               'components': [sprite('Sprites/Scene/finish', [0.5, 0.3333], 3)]}]}]},
          {'name': 'Tr_Role', 'transform': {'scale': [100, 100, 1]}},
          {'name': 'Tr_CreateProps', 'components': [{'type': 'CreateProps'}]}]}]}]}]},
  {'name': 'TrellAdManager', 'components': [{'type': 'TrellAdManager'}]}]}
w('Scenes/game.scene', scene)
print('ok')
