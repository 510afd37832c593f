#!/usr/bin/python3
"""Draws the editor's artwork: the two art panels (dark and light theme) and the header logo.

Run from anywhere; the PNG files are written next to this script. The drawing is seeded, so the
output is the same on every run. Needs python3-pil and python3-numpy.
"""

import math
import os
import random

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))

CYAN = np.array([0x24, 0xC9, 0xFF], dtype=np.float32)
PURPLE = np.array([0xC7, 0x6C, 0xFF], dtype=np.float32)
INDIGO = np.array([0x49, 0x6C, 0xFF], dtype=np.float32)


def mix(a, b, t):
    return a + (b - a) * t


def accent(t):
    """Cyan to indigo to purple as t goes from 0 to 1."""
    t = min(max(t, 0.0), 1.0)
    if t < 0.5:
        return mix(CYAN, INDIGO, t * 2.0)
    return mix(INDIGO, PURPLE, (t - 0.5) * 2.0)


def vertical_gradient(width, height, stops):
    ys = np.linspace(0.0, 1.0, height, dtype=np.float32)
    positions = [p for p, _ in stops]
    channels = [np.interp(ys, positions, [c[i] for _, c in stops]) for i in range(3)]
    column = np.stack(channels, axis=-1)
    return np.repeat(column[:, None, :], width, axis=1)


def radial_glow(width, height, cx, cy, radius, colour, strength):
    ys, xs = np.mgrid[0:height, 0:width].astype(np.float32)
    d = np.sqrt(((xs - cx) / radius) ** 2 + ((ys - cy) / radius) ** 2)
    falloff = np.exp(-d * d * 2.2) * strength
    return falloff[:, :, None] * colour[None, None, :]


def flow_lines(width, height, seed, scale, brightness):
    """A bundle of slowly drifting sine strands running down the panel, with a soft glow."""
    rng = random.Random(seed)
    layer = Image.new("RGB", (width * scale, height * scale), (0, 0, 0))
    draw = ImageDraw.Draw(layer)
    strands = 46
    for s in range(strands):
        u = s / (strands - 1)
        base_x = width * (0.18 + 0.64 * u)
        amp1 = width * rng.uniform(0.08, 0.22)
        amp2 = width * rng.uniform(0.02, 0.06)
        f1 = rng.uniform(1.1, 1.9) * 2.0 * math.pi / height
        f2 = rng.uniform(3.0, 5.5) * 2.0 * math.pi / height
        p1 = 1.7 + u * 2.4
        p2 = rng.uniform(0.0, 2.0 * math.pi)
        level = brightness * (0.35 + 0.65 * math.sin(math.pi * u) ** 2)
        points = []
        for step in range(0, height + 8, 4):
            y = float(step)
            x = base_x + amp1 * math.sin(f1 * y + p1) + amp2 * math.sin(f2 * y + p2)
            points.append((x * scale, y * scale))
        for i in range(len(points) - 1):
            t = points[i][1] / (height * scale)
            colour = accent(0.15 + 0.75 * t) * level
            draw.line([points[i], points[i + 1]], fill=tuple(int(c) for c in colour), width=max(1, scale))
    layer = layer.resize((width, height), Image.LANCZOS)
    glow = layer.filter(ImageFilter.GaussianBlur(9))
    return np.asarray(ImageChops.add(layer, glow), dtype=np.float32)


def rings(width, height, seed, colour_scale):
    rng = random.Random(seed)
    scale = 3
    layer = Image.new("RGB", (width * scale, height * scale), (0, 0, 0))
    draw = ImageDraw.Draw(layer)
    centres = [(0.72, 0.22), (0.30, 0.58), (0.64, 0.84)]
    for n, (fx, fy) in enumerate(centres):
        cx, cy = fx * width * scale, fy * height * scale
        for k in range(5):
            r = (60 + 38 * k + rng.uniform(-6, 6)) * scale
            colour = accent(n / 2.0) * colour_scale * (1.0 - k * 0.16)
            draw.ellipse([cx - r, cy - r, cx + r, cy + r], outline=tuple(int(c) for c in colour), width=scale)
    layer = layer.resize((width, height), Image.LANCZOS)
    return np.asarray(layer, dtype=np.float32)


def dot_grid(width, height, spacing, value):
    grid = np.zeros((height, width), dtype=np.float32)
    grid[spacing // 2 :: spacing, spacing // 2 :: spacing] = value
    return grid[:, :, None]


def art_panel_dark(width, height):
    image = vertical_gradient(
        width,
        height,
        [(0.0, (4, 6, 11)), (0.45, (7, 10, 19)), (1.0, (3, 4, 8))],
    )
    image += radial_glow(width, height, width * 0.75, height * 0.18, width * 0.9, CYAN, 0.16)
    image += radial_glow(width, height, width * 0.25, height * 0.78, width * 1.0, PURPLE, 0.18)
    image += dot_grid(width, height, 24, 26.0)
    image += rings(width, height, 7, 0.22)
    image += flow_lines(width, height, 11, 3, 0.9)
    return np.clip(image, 0, 255).astype(np.uint8)


def art_panel_light(width, height):
    base = vertical_gradient(
        width,
        height,
        [(0.0, (246, 248, 252)), (0.5, (238, 242, 249)), (1.0, (247, 248, 251))],
    )
    # The strands darken a pale ground here, tinted by the same accents.
    ink = flow_lines(width, height, 11, 3, 0.9) + rings(width, height, 7, 0.22)
    ink += radial_glow(width, height, width * 0.75, height * 0.18, width * 0.9, CYAN, 0.10)
    ink += radial_glow(width, height, width * 0.25, height * 0.78, width * 1.0, PURPLE, 0.12)
    strength = np.clip(ink.max(axis=2, keepdims=True) / 255.0, 0.0, 1.0)
    tint = ink / np.maximum(ink.max(axis=2, keepdims=True), 1.0) * 200.0
    image = base * (1.0 - 0.75 * strength) + tint * (0.75 * strength)
    image -= dot_grid(width, height, 24, 22.0)
    return np.clip(image, 0, 255).astype(np.uint8)


# Letters on a 10 x 14 cell, as strokes (polylines) and arcs; drawn thick with round ends.
def letter_strokes(ch):
    if ch == "Q":
        return [("ellipse", (0, 0, 10, 14)), ("line", [(6.2, 9.6), (10.4, 14.6)])]
    if ch == "U":
        return [("line", [(0, 0), (0, 9)]), ("arc", (0, 4, 10, 14, 0, 180)), ("line", [(10, 9), (10, 0)])]
    if ch == "E":
        return [
            ("line", [(9.5, 0), (0, 0), (0, 14), (9.5, 14)]),
            ("line", [(0, 7), (7.5, 7)]),
        ]
    if ch == "L":
        return [("line", [(0, 0), (0, 14), (9, 14)])]
    if ch == "M":
        return [("line", [(0, 14), (0, 0), (5, 9), (10, 0), (10, 14)])]
    if ch == "A":
        return [("line", [(0, 14), (5, 0), (10, 14)]), ("line", [(2.2, 8.6), (7.8, 8.6)])]
    raise ValueError(ch)


def logo(width, height):
    scale = 4
    w, h = width * scale, height * scale
    mask = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(mask)

    word = "QUELMA"
    gap_cells = 3.6
    cell = w * 0.86 / (len(word) * 10 + (len(word) - 1) * gap_cells)
    gap = gap_cells * cell
    stroke = int(1.45 * cell)
    word_width = len(word) * 10 * cell + (len(word) - 1) * gap
    x0 = (w - word_width) / 2
    y0 = h * 0.12

    def pt(px, py, ox):
        return (ox + px * cell, y0 + py * cell)

    for i, ch in enumerate(word):
        ox = x0 + i * (10 * cell + gap)
        for kind, data in letter_strokes(ch):
            if kind == "line":
                pts = [pt(px, py, ox) for px, py in data]
                draw.line(pts, fill=255, width=stroke, joint="curve")
                for p in (pts[0], pts[-1]):
                    r = stroke / 2
                    draw.ellipse([p[0] - r, p[1] - r, p[0] + r, p[1] + r], fill=255)
            else:
                # Pillow grows outlines inwards from the box; centre them on the path like the lines.
                a = pt(data[0], data[1], ox)
                b = pt(data[2], data[3], ox)
                box = [a[0] - stroke / 2, a[1] - stroke / 2, b[0] + stroke / 2, b[1] + stroke / 2]
                if kind == "ellipse":
                    draw.ellipse(box, outline=255, width=stroke)
                else:
                    draw.arc(box, start=data[4], end=data[5], fill=255, width=stroke)

    # A waveform underline, swelling and fading like a plucked string, thinner than the letters.
    line_y = y0 + 14 * cell + 0.2 * h
    points = []
    for k in range(0, 201):
        t = k / 200.0
        x = x0 + t * word_width
        v = math.sin(2.0 * math.pi * 5.0 * t) * math.sin(math.pi * t) ** 1.5
        points.append((x, line_y - v * 0.07 * h))
    draw.line(points, fill=200, width=int(0.022 * h), joint="curve")

    mask = mask.resize((width, height), Image.LANCZOS)
    # White everywhere; the editor only uses the alpha channel as a mask.
    rgba = Image.new("RGBA", (width, height), (255, 255, 255, 0))
    rgba.putalpha(mask)
    return rgba


def main():
    Image.fromarray(art_panel_dark(804, 1943), "RGB").save(os.path.join(HERE, "ArtPanelDark.png"), optimize=True)
    Image.fromarray(art_panel_light(808, 1947), "RGB").save(os.path.join(HERE, "ArtPanelLight.png"), optimize=True)
    logo(460, 158).save(os.path.join(HERE, "HeaderLogo.png"), optimize=True)


if __name__ == "__main__":
    main()
