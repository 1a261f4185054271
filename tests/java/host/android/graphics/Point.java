package android.graphics;

/** The device size the host reports: two integer fields, as on the device. */
public final class Point {
    public int x;
    public int y;

    public Point(int x, int y) {
        this.x = x;
        this.y = y;
    }
}
