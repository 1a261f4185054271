package jnitest;

import com.vantorgames.engine.EngineRenderer;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * What a Java host does around the library: puzzle files put in their folders under the writable
 * folder, the library loaded, frames drawn and a finger tapped, as the device would.
 */
final class TestHost {
    static final String FAMILY_NAME = "tessera";
    static final int WIDTH = 720;
    static final int HEIGHT = 1280;
    private static final int TAP_FINGER = 1;
    private static final long FRAME_MILLIS = 25;
    // A folder name beyond ASCII, with a character outside the basic plane: the path must
    // reach the library as UTF-8, not as the VM's modified UTF-8.
    private static final String WRITABLE_FOLDER = "w\u00f6rk-\uD83D\uDE00";

    private final Path library;
    private final Path source;
    final Path writable;

    /** Arguments: the library, the source tree, an empty work folder. */
    TestHost(String[] arguments) {
        library = Path.of(arguments[0]).toAbsolutePath();
        source = Path.of(arguments[1]).toAbsolutePath();
        writable = Path.of(arguments[2]).toAbsolutePath().resolve(WRITABLE_FOLDER);
    }

    /**
     * Writes the engine's settings file before the library reads it, as the host's settings
     * screen would: no automatic blank marks (each tap is then exactly one move), no cursor tip.
     */
    void writeSettings() throws IOException {
        Files.createDirectories(writable);
        Files.writeString(writable.resolve("UserDefaults.xml"), String.join("\n",
                "<?xml version=\"1.0\"?>",
                "<userDefaults>",
                "\t<entry key=\"Settings-MarkBlankCells\" value=\"false\" />",
                "\t<entry key=\"CursorTipWasShown\" value=\"true\" />",
                "</userDefaults>", ""));
    }

    /** Loads the library; the host classes must be loadable now, as on the device. */
    void load() {
        System.load(library.toString());
        EngineRenderer.nativeSetWritablePath(writable.toString());
    }

    /** The folder of a puzzle's files: the identifier less its last two characters, then itself. */
    Path puzzleFolder(String puzzleId) {
        return writable.resolve(FAMILY_NAME).resolve("puzzles")
                .resolve(puzzleId.substring(0, puzzleId.length() - 2)).resolve(puzzleId);
    }

    /** Copies the caf.xml of a folder of the source tree into the puzzle's folder. */
    void placePuzzle(String sourceFolder, String puzzleId) throws IOException {
        Path folder = puzzleFolder(puzzleId);
        Files.createDirectories(folder);
        Files.copy(source.resolve(sourceFolder).resolve("caf.xml"), folder.resolve("caf.xml"));
    }

    static void frames(int count) {
        for (int i = 0; i < count; i++) {
            EngineRenderer.nativeRender();
        }
    }

    /** Frames at the device's pace until the time has passed. */
    static void framesFor(long milliseconds) throws InterruptedException {
        long end = System.nanoTime() + milliseconds * 1_000_000;
        while (System.nanoTime() < end) {
            frames(1);
            Thread.sleep(FRAME_MILLIS);
        }
    }

    /**
     * Frames only while the library says one is needed, at the device's pace; true once none is,
     * false when one still is after the time given.
     */
    static boolean renderWhileNeeded(long milliseconds) throws InterruptedException {
        long end = System.nanoTime() + milliseconds * 1_000_000;
        while (EngineRenderer.nativeNeedsRender()) {
            if (System.nanoTime() >= end) {
                return false;
            }
            frames(1);
            Thread.sleep(FRAME_MILLIS);
        }
        return true;
    }

    /** One finger down and up at once at the window point, a frame after each. */
    static void tap(float x, float y) {
        EngineRenderer.nativeTouchesBegin(TAP_FINGER, x, y);
        frames(1);
        EngineRenderer.nativeTouchesEnd(TAP_FINGER, x, y);
        frames(1);
    }

    static void tapWindowCentre() {
        tap(WIDTH / 2f, HEIGHT / 2f);
    }

    static void sleep(long milliseconds) throws InterruptedException {
        Thread.sleep(milliseconds);
    }
}
