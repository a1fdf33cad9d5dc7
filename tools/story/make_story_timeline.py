#!/usr/bin/env python3
"""Writes assets/timelines/story.json, the story intro's cut-scene (about 26 seconds at 60 frames a second).

0-5 s   night over the town; three ghosts drift in            caption 1
5-10 s  they swoop on the track and scatter two of its tiles  caption 2
10-14 s the lantern ball lights up on the start tile          caption 3
14-17 s the tiles slide back, the track joins start to goal   caption 4
17-22 s the ball rolls and catches the ghosts on its way      caption 5
22 s    the end panel (event marker "StoryEnd")
22-26 s the last ghost and the lantern glow drift, looped through a jump marker back to 22 s
"""
import json
import os

FPS = 60
END_PANEL = 22.0
LOOP_END = 26.0


def keys(*pairs, ease="InOutSine"):
    return [{"t": t, "v": v, "ease": ease} for t, v in pairs]


def track(kind, target, ks):
    return {"type": kind, "target": target, "keys": ks}


tracks = []
# Ghosts: in from the edges, swoop on the tiles, hover, and are caught by the ball as it passes under them.
ball_x = lambda t: -2.4 + 4.8 * (t - 17.5) / 3.5
catch = {"G1": -1.6, "G2": 0.0, "G3": 1.6}
catch_t = {g: 17.5 + 3.5 * (x + 2.4) / 4.8 for g, x in catch.items()}
tracks.append(track("position", "G1", keys(
    (0, [-7.5, 7.5]), (3.0, [-2.6, 5.2]), (5.2, [-0.9, -0.2]), (6.2, [-2.8, 3.0]), (12, [-2.2, 3.4]),
    (catch_t["G1"] - 0.5, [-1.6, 2.4]), (catch_t["G1"], [-1.6, -1.0]))))
tracks.append(track("position", "G2", keys(
    (0, [0.5, 10.5]), (3.4, [0.2, 6.2]), (6.0, [1.0, 0.3]), (7.0, [0.4, 4.6]), (12, [0.0, 4.0]),
    (catch_t["G2"] - 0.5, [0.0, 2.6]), (catch_t["G2"], [0.0, -1.0]))))
tracks.append(track("position", "G3", keys(
    (0, [7.5, 6.5]), (3.8, [2.8, 4.6]), (6.6, [1.4, -2.6]), (7.6, [2.6, 2.8]), (12, [2.2, 3.2]),
    (catch_t["G3"] - 0.5, [1.6, 2.4]), (catch_t["G3"], [1.6, -1.0]))))
for g, t in catch_t.items():
    tracks.append(track("scale", g, keys((0, [1, 1]), (t - 0.05, [1, 1]), (t + 0.35, [0, 0]), ease="InBack")))
    tracks.append(track("rotation", g, keys((0, -8), (2, 8), (4, -8), (6, 10), (8, -6), (10, 6), (12, -6), (t, 40))))
# The fourth ghost watches from the sky, and stays for the looped ending.
tracks.append(track("position", "G4", keys(
    (0, [-8, 9]), (8, [-8, 9]), (11, [3.2, 6.4]), (END_PANEL, [2.6, 5.8]), (24, [2.9, 6.4]), (LOOP_END, [2.6, 5.8]))))
tracks.append(track("scale", "G4", keys((0, [0.8, 0.8]), (END_PANEL, [0.8, 0.8]), (24, [0.9, 0.9]), (LOOP_END, [0.8, 0.8]))))
# Two tiles are scattered by the ghosts and slide back into line.
tracks.append(track("position", "T1", keys(
    (5.3, [-0.8, -1.0]), (6.3, [-1.5, -3.4]), (14.0, [-1.5, -3.4]), (14.9, [-0.8, -1.0]), ease="OutQuad")))
tracks.append(track("rotation", "T1", keys((5.3, 0), (6.3, 38), (14.0, 38), (14.9, 0), ease="OutQuad")))
tracks.append(track("position", "T2", keys(
    (6.1, [0.8, -1.0]), (7.1, [1.7, 1.1]), (15.2, [1.7, 1.1]), (16.1, [0.8, -1.0]), ease="OutQuad")))
tracks.append(track("rotation", "T2", keys((6.1, 0), (7.1, -52), (15.2, -52), (16.1, 0), ease="OutQuad")))
# The lantern ball: lights up, then rolls from the start to the goal.
tracks.append(track("alpha", "Ball", keys((0, 0), (10.2, 0), (11.0, 1))))
tracks.append(track("scale", "Ball", keys((10.2, [0.2, 0.2]), (11.2, [1, 1]), ease="OutBack")))
tracks.append(track("position", "Ball", keys((17.5, [-2.4, -1.0, -1]), (21.0, [2.4, -1.0, -1]), ease="Linear")))
glow = [(0, [0, 0]), (10.2, [0, 0]), (11.2, [1.1, 1.1])]
t = 11.2
while t < LOOP_END - 0.01:
    t = min(t + 1.0, LOOP_END)
    glow.append((round(t, 2), [1.3, 1.3] if len(glow) % 2 else [1.05, 1.05]))
# The loop stretch must start and end on the same pose.
glow = [p for p in glow if p[0] < END_PANEL] + [(END_PANEL, [1.1, 1.1]), (24, [1.35, 1.35]), (LOOP_END, [1.1, 1.1])]
tracks.append(track("scale", "Ball/Glow", keys(*glow)))
tracks.append(track("alpha", "Ball/Glow", keys((0, 0), (10.2, 0), (11.2, 1))))
# Captions fade in and out one after the other.
spans = [(0.3, 5.0), (5.3, 9.8), (10.1, 13.6), (13.9, 17.3), (17.6, 21.8)]
for i, (a, b) in enumerate(spans, 1):
    tracks.append(track("alpha", f"CaptionBand/Caption{i}", keys((a, 0), (a + 0.5, 1), (b - 0.5, 1), (b, 0))))
tracks.append(track("alpha", "CaptionBand", keys((0, 0), (0.3, 1), (21.8, 1), (22.2, 0))))
tracks.append({"type": "sound", "cues": [
    {"t": 5.4, "sound": "slide"}, {"t": 6.2, "sound": "slide"}, {"t": 10.4, "sound": "hint"},
    {"t": 14.1, "sound": "slide"}, {"t": 15.3, "sound": "slide"}, {"t": 16.2, "sound": "path"},
    *[{"t": round(t, 3), "sound": "catch"} for t in catch_t.values()], {"t": 21.0, "sound": "goal"}]})
tracks.append({"type": "markers", "kind": "EventMarkerTrack", "markers": [
    {"type": "EventMarker", "eventName": "StoryEnd", "frame": int(END_PANEL * FPS), "emitOnce": True}]})
tracks.append({"type": "markers", "kind": "JumpToFrameTrack", "markers": [
    {"type": "JumpToFrameMarker", "frame": int(LOOP_END * FPS) - 6, "frameToJump": int(END_PANEL * FPS)}]})

story = {"name": "story", "frameRate": FPS, "duration": LOOP_END, "tracks": tracks}
out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "timelines", "story.json")
with open(out, "w", encoding="utf-8") as f:
    json.dump(story, f, indent=1)
    f.write("\n")
print("wrote", os.path.normpath(out))
