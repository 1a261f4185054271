package com.vantorgames.generic;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.MultipleGradientPaint;
import java.awt.RadialGradientPaint;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Line2D;
import java.awt.geom.Path2D;
import java.awt.geom.RoundRectangle2D;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * The bitmap painter: each request is drawn with java.awt (headless) and handed back, as
 * premultiplied red, green, blue and alpha bytes with rows from the top, before it returns.
 * Colours come as alpha, red, green, blue.
 */
public final class GenNativeBitmap {
    /** Each request as its method name and the size drawn, "name WxH". */
    public static final List<String> requests = new ArrayList<>();

    private static final Map<String, int[]> DRAWABLE_SIZES = Map.of(
            "icon_puzzlesolved", new int[] {96, 96},
            "title_puzzlesolved", new int[] {320, 64},
            "barbutton_prev", new int[] {64, 64},
            "barbutton_next", new int[] {64, 64});
    private static final int[] UNKNOWN_DRAWABLE_SIZE = {32, 32};

    private GenNativeBitmap() {}

    public static native void nativeInitBitmapDC(int width, int height, byte[] pixels);

    static void createBitmapForText(String text, String fontName, int fontSize, int alignment,
            int width, int height, float a1, float r1, float g1, float b1, float a2, float r2,
            float g2, float b2) {
        Canvas canvas = new Canvas("createBitmapForText", width, height);
        canvas.text(text, fontName, fontSize, alignment, colour(a1, r1, g1, b1));
        canvas.reply();
    }

    static void createBitmapCharCenteredInRectFillStroke(String text, String fontName, int width,
            int height, float fa, float fr, float fg, float fb, float sa, float sr, float sg,
            float sb, int fontSize) {
        Canvas canvas = new Canvas("createBitmapCharCenteredInRectFillStroke", width, height);
        canvas.text(text, fontName, fontSize, 0, colour(fa, fr, fg, fb));
        canvas.reply();
    }

    static void createRoundedRectBitmapFillStroke(float radiusX, float radiusY, int width,
            int height, float fa, float fr, float fg, float fb, float sa, float sr, float sg,
            float sb, float strokeWidth) {
        roundedRect("createRoundedRectBitmapFillStroke", radiusX, radiusY, width, height,
                colour(fa, fr, fg, fb), colour(sa, sr, sg, sb), strokeWidth);
    }

    static void createRoundedRectBitmapFillStrokeAlt(float radiusX, float radiusY, int width,
            int height, float fa, float fr, float fg, float fb, float sa, float sr, float sg,
            float sb, float strokeWidth) {
        roundedRect("createRoundedRectBitmapFillStrokeAlt", radiusX, radiusY, width, height,
                colour(fa, fr, fg, fb), colour(sa, sr, sg, sb), strokeWidth);
    }

    static void createCircleBitmapFillStroke(float radius, int width, int height, float fa,
            float fr, float fg, float fb, float sa, float sr, float sg, float sb,
            float strokeWidth) {
        Canvas canvas = new Canvas("createCircleBitmapFillStroke", width, height);
        canvas.fillAndStroke(circle(radius, width, height, strokeWidth), colour(fa, fr, fg, fb),
                colour(sa, sr, sg, sb), strokeWidth);
        canvas.reply();
    }

    static void createCircleBitmapGradient(float radius, int width, int height, float a1, float r1,
            float g1, float b1, float a2, float r2, float g2, float b2, float strokeWidth) {
        Canvas canvas = new Canvas("createCircleBitmapGradient", width, height);
        if (canvas.graphics != null && radius > 0) {
            canvas.graphics.setPaint(new RadialGradientPaint(width / 2f, height / 2f, radius,
                    new float[] {0f, 1f},
                    new Color[] {colour(a1, r1, g1, b1), colour(a2, r2, g2, b2)},
                    MultipleGradientPaint.CycleMethod.NO_CYCLE));
            canvas.graphics.fill(circle(radius, width, height, strokeWidth));
        }
        canvas.reply();
    }

    static void createXBitmapStroke(float inset, int width, int height, float a, float r, float g,
            float b, float strokeWidth) {
        Canvas canvas = new Canvas("createXBitmapStroke", width, height);
        canvas.stroke(new Line2D.Float(inset, inset, width - inset, height - inset),
                colour(a, r, g, b), strokeWidth);
        canvas.stroke(new Line2D.Float(inset, height - inset, width - inset, inset),
                colour(a, r, g, b), strokeWidth);
        canvas.reply();
    }

    static void createStarBitmapFillStroke(int width, int height, float a, float r, float g,
            float b) {
        Canvas canvas = new Canvas("createStarBitmapFillStroke", width, height);
        canvas.fillAndStroke(star(width, height), colour(a, r, g, b), colour(a, r, g, b), 0);
        canvas.reply();
    }

    static void createLineBitmapStroke(int width, int height, float startX, float startY,
            float endX, float endY, float strokeWidth, float a, float r, float g, float b) {
        line("createLineBitmapStroke", width, height, startX, startY, endX, endY, strokeWidth,
                colour(a, r, g, b));
    }

    static void createLineBitmapStrokeAlt(int width, int height, float startX, float startY,
            float endX, float endY, float strokeWidth, float a, float r, float g, float b) {
        line("createLineBitmapStrokeAlt", width, height, startX, startY, endX, endY, strokeWidth,
                colour(a, r, g, b));
    }

    static void createDrawableBitmap(String name, boolean flag) {
        int[] size = DRAWABLE_SIZES.getOrDefault(name, UNKNOWN_DRAWABLE_SIZE);
        Canvas canvas = new Canvas("createDrawableBitmap", size[0], size[1]);
        Color mark = name.endsWith("solved") ? new Color(0xAF, 0x56, 0x89) : Color.DARK_GRAY;
        canvas.fillAndStroke(new RoundRectangle2D.Float(2, 2, size[0] - 4, size[1] - 4, 12, 12),
                mark, Color.WHITE, 2);
        canvas.reply();
    }

    private static void roundedRect(String request, float radiusX, float radiusY, int width,
            int height, Color fill, Color stroke, float strokeWidth) {
        Canvas canvas = new Canvas(request, width, height);
        float inset = strokeWidth / 2;
        canvas.fillAndStroke(new RoundRectangle2D.Float(inset, inset, width - strokeWidth,
                height - strokeWidth, 2 * radiusX, 2 * radiusY), fill, stroke, strokeWidth);
        canvas.reply();
    }

    private static void line(String request, int width, int height, float startX, float startY,
            float endX, float endY, float strokeWidth, Color colour) {
        Canvas canvas = new Canvas(request, width, height);
        canvas.stroke(new Line2D.Float(startX, startY, endX, endY), colour, strokeWidth);
        canvas.reply();
    }

    private static Shape circle(float radius, int width, int height, float strokeWidth) {
        float r = Math.max(0, radius - strokeWidth / 2);
        return new Ellipse2D.Float(width / 2f - r, height / 2f - r, 2 * r, 2 * r);
    }

    private static Shape star(int width, int height) {
        Path2D.Float path = new Path2D.Float();
        for (int i = 0; i < 10; i++) {
            double angle = Math.PI / 2 + i * Math.PI / 5;
            double reach = i % 2 == 0 ? 0.5 : 0.2;
            double x = width / 2.0 + Math.cos(angle) * reach * width;
            double y = height / 2.0 - Math.sin(angle) * reach * height;
            if (i == 0) {
                path.moveTo(x, y);
            } else {
                path.lineTo(x, y);
            }
        }
        path.closePath();
        return path;
    }

    /** The core's colour: four floats in 0..1, alpha first. */
    private static Color colour(float a, float r, float g, float b) {
        return new Color(clamp(r), clamp(g), clamp(b), clamp(a));
    }

    private static float clamp(float value) {
        return Math.max(0f, Math.min(1f, value));
    }

    /** One bitmap being drawn; an empty size draws nothing and replies with no pixels. */
    private static final class Canvas {
        private final int width;
        private final int height;
        private final BufferedImage image;
        final Graphics2D graphics;

        Canvas(String request, int width, int height) {
            requests.add(request + " " + width + "x" + height);
            this.width = Math.max(0, width);
            this.height = Math.max(0, height);
            if (this.width == 0 || this.height == 0) {
                image = null;
                graphics = null;
                return;
            }
            image = new BufferedImage(this.width, this.height, BufferedImage.TYPE_INT_ARGB_PRE);
            graphics = image.createGraphics();
            graphics.setRenderingHint(RenderingHints.KEY_ANTIALIASING,
                    RenderingHints.VALUE_ANTIALIAS_ON);
        }

        void fillAndStroke(Shape shape, Color fill, Color stroke, float strokeWidth) {
            if (graphics == null) {
                return;
            }
            graphics.setColor(fill);
            graphics.fill(shape);
            stroke(shape, stroke, strokeWidth);
        }

        void stroke(Shape shape, Color colour, float strokeWidth) {
            if (graphics == null || strokeWidth <= 0) {
                return;
            }
            graphics.setColor(colour);
            graphics.setStroke(new BasicStroke(strokeWidth));
            graphics.draw(shape);
        }

        void text(String text, String fontName, int fontSize, int alignment, Color colour) {
            if (graphics == null || text.isEmpty()) {
                return;
            }
            graphics.setFont(new Font(fontName, Font.PLAIN, Math.max(1, fontSize)));
            graphics.setColor(colour);
            int textWidth = graphics.getFontMetrics().stringWidth(text);
            int x = alignment < 0 ? 0 : alignment > 0 ? width - textWidth : (width - textWidth) / 2;
            graphics.drawString(text, x, graphics.getFontMetrics().getAscent());
        }

        /** The pixels as the core takes them: per pixel red, green, blue, alpha. */
        void reply() {
            if (image == null) {
                nativeInitBitmapDC(width, height, new byte[0]);
                return;
            }
            graphics.dispose();
            int[] argb = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
            byte[] rgba = new byte[argb.length * 4];
            for (int i = 0; i < argb.length; i++) {
                rgba[4 * i] = (byte) (argb[i] >> 16);
                rgba[4 * i + 1] = (byte) (argb[i] >> 8);
                rgba[4 * i + 2] = (byte) argb[i];
                rgba[4 * i + 3] = (byte) (argb[i] >>> 24);
            }
            nativeInitBitmapDC(width, height, rgba);
        }
    }
}
