"""Independent reference of the texture tint: reads "hue saturation luminance" and then one
"red green blue" byte triple per line from a file, and prints the tinted triples, computed
with the standard library's HSV conversion."""
import colorsys
import sys


def clamp(value):
    return min(1.0, max(0.0, value))


def main(path):
    with open(path) as f:
        hue, saturation, luminance = (float(x) for x in f.readline().split())
        for line in f:
            r, g, b = (int(x) for x in line.split())
            h, s, v = colorsys.rgb_to_hsv(r / 255.0, g / 255.0, b / 255.0)
            h = h * 360.0 + hue
            if h < 0.0:
                h += 360.0
            if h > 360.0:
                h -= 360.0
            if h == 360.0:
                h = 0.0
            s = clamp(s + 0.5 * saturation)
            v = clamp(v)
            rgb = colorsys.hsv_to_rgb(h / 360.0, s, v)
            print(" ".join(str(int(clamp(c + 0.5 * luminance) * 255.0)) for c in rgb))


if __name__ == "__main__":
    main(sys.argv[1])
