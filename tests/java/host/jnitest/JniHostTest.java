package jnitest;

import com.vantorgames.engine.EngineRenderer;
import com.vantorgames.generic.GenAppUtils;
import com.vantorgames.generic.GenNativeBitmap;
import com.vantorgames.generic.GenPuzzleActivity;
import com.vantorgames.tessera.RgnPuzzleActivity;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * A whole session of a Java host: the puzzle named, the renderer started, a region painted by a
 * tap, undo and redo, a hint, the queries, pause and resume, solve and the congratulations overlay's
 * buttons, restart (with a host callback that throws), a rotation, a puzzle switch and a lost GL
 * context, each step with the change codes it must bring, in order. The run ends as its last
 * argument says: main returns, or the VM is ended with System.exit(0) after the whole session or
 * right after the first frames, as a host may end it at any moment.
 */
public final class JniHostTest {
    private static final String RETURN = "return";
    private static final String EXIT_AFTER_SESSION = "exit-after-session";
    private static final String EXIT_AFTER_FIRST_FRAMES = "exit-after-first-frames";
    // What the board draws with, which a host that serves the assets must be asked for.
    private static final List<String> BOARD_ASSETS =
            List.of("sym32.png", "fonts/Arial Narrow Bold.ttf");
    private static final String HEART = "RGN00001";
    // Four palette colours: the colour choice has somewhere to go.
    private static final String TOADSTOOL = "RGN00003";
    private static final String VOLUME = "volume-1";
    private static final int FIRST_FRAMES = 5;
    private static final long CLOCK_WAIT_MILLIS = 1200;
    // The solved animation takes half a second; the overlay follows.
    private static final long OVERLAY_MILLIS = 1500;
    private static final String[] OVERLAY_REQUESTS = {
        "createDrawableBitmap", "createRoundedRectBitmapFillStroke"};
    // On a phone of density 2 the overlay's next button has its bottom-left corner 6.5 points
    // right of the window's centre line and 56 points above its bottom edge; it is 72 points
    // high and at least 65 wide. A tap anywhere else on the overlay leaves the puzzle.
    private static final float NEXT_BUTTON_X = TestHost.WIDTH / 2f + 30;
    private static final float NEXT_BUTTON_Y = TestHost.HEIGHT - 56 - 36;
    private static final float OUTSIDE_THE_BUTTONS_Y = 100;
    // A tap's delayed updates come 0.75 s after it.
    private static final long SETTLE_MILLIS = 3000;
    private static final int CANCELLED_FINGER = 7;

    private JniHostTest() {}

    public static void main(String[] arguments) throws Exception {
        Check.equal(4, arguments.length,
                "arguments: library, source tree, work folder, how the run ends");
        String ending = arguments[3];
        Check.that(List.of(RETURN, EXIT_AFTER_SESSION, EXIT_AFTER_FIRST_FRAMES).contains(ending),
                "an ending: " + ending);
        TestHost host = new TestHost(arguments);
        host.placePuzzle("puzzles/01-heart", HEART);
        host.placePuzzle("tests/fixtures/three-colour-toadstool", TOADSTOOL);
        host.writeSettings();
        host.load();
        Check.that(GenAppUtils.isRuntimeArch64(), "isRuntimeArch64");

        beforeTheRenderer();
        start();
        if (ending.equals(EXIT_AFTER_FIRST_FRAMES)) {
            System.out.println("JniHostTest: exits after the first frames");
            System.exit(0);
        }
        paintUndoRedo();
        hint();
        renderOnlyWhenNeeded();
        pauseAndResume(host);
        regionCommands();
        otherCommands();
        solveAndRestart();
        rotate();
        switchPuzzles(host);
        loseTheContext();
        Check.equal(List.of(), GenPuzzleActivity.events, "callbacks outside the overlay");
        System.out.println("JniHostTest: passed");
        if (ending.equals(EXIT_AFTER_SESSION)) {
            System.exit(0);
        }
    }

    /** The parameters are only kept; every query answers its default, nothing is sent. */
    private static void beforeTheRenderer() {
        GenPuzzleActivity.nativeSetPuzzleParams(HEART, VOLUME, 0, 2);
        GenPuzzleActivity.nativeUndo();
        Check.that(!GenPuzzleActivity.nativeHasUndo(), "no undo before a puzzle is loaded");
        Check.that(!GenPuzzleActivity.nativeIsSolved(), "not solved before a puzzle is loaded");
        Check.equal(-1, GenPuzzleActivity.nativeGetErrorsCount(), "errors without a puzzle");
        Check.equal(0L, GenPuzzleActivity.nativeGetPlayTime(), "play time without a puzzle");
        Check.equal(1, RgnPuzzleActivity.nativeGetRulersState(), "rulers without a board");
        Check.that(!RgnPuzzleActivity.nativeShowHint(), "no hint without a board");
        Check.equal(List.of(), GenAppUtils.toasts, "no toast without a board");
        Check.codes("before the renderer");
    }

    /** The first init loads the named puzzle (code 0); the laid-out board reports ready (5). */
    private static void start() {
        EngineRenderer.nativeInit(TestHost.WIDTH, TestHost.HEIGHT);
        Check.codes("at the first init", 0);
        TestHost.frames(FIRST_FRAMES);
        Check.codes("once the board is laid out", 5);
        Check.that(GenPuzzleActivity.nativeIsCleared(), "a fresh puzzle is cleared");
        Check.that(!GenPuzzleActivity.nativeHasUndo(), "a fresh puzzle has nothing to undo");
        Check.that(GenNativeBitmap.requests.stream()
                        .anyMatch(r -> r.startsWith("createCircleBitmapFillStroke")),
                "the board asks the host for its circle: " + GenNativeBitmap.requests);
        if (GenAppUtils.servesAssets()) {
            Check.that(GenAppUtils.assetRequests.containsAll(BOARD_ASSETS),
                    "the board's assets come from the host: " + GenAppUtils.assetRequests);
            Check.equal(1, GenAppUtils.languageRequests, "the language asked for at launch");
        }
    }

    /** A tap paints a region: undo becomes available (1); undo and redo each change it (1). */
    private static void paintUndoRedo() {
        TestHost.tapWindowCentre();
        TestHost.frames(2);
        Check.codes("after a tap", 1);
        Check.that(GenPuzzleActivity.nativeHasUndo(), "a tap at the window centre paints a region");
        Check.that(!GenPuzzleActivity.nativeIsCleared(), "a painted board is not cleared");
        GenPuzzleActivity.nativeUndo();
        Check.codes("after undo", 1);
        Check.that(!GenPuzzleActivity.nativeHasUndo(), "the one move undone");
        Check.that(GenPuzzleActivity.nativeHasRedo(), "the move can be redone");
        GenPuzzleActivity.nativeRedo();
        Check.codes("after redo", 1);
        Check.that(GenPuzzleActivity.nativeHasUndo(), "the move redone");
        Check.equal(0, GenPuzzleActivity.nativeGetErrorsCount(), "errors of one correct region");
    }

    /** A hint is toasted and changes nothing: no callback, the same undo and redo. */
    private static void hint() {
        Check.that(RgnPuzzleActivity.nativeShowHint(), "a hint on the heart after one move");
        TestHost.frames(2);
        Check.equal(1, GenAppUtils.toasts.size(), "the hint's toast: " + GenAppUtils.toasts);
        Check.that(GenAppUtils.toasts.get(0).contains("this region must be"),
                "the hint in words: " + GenAppUtils.toasts);
        Check.that(GenPuzzleActivity.nativeHasUndo(), "the move still to undo");
        Check.that(!GenPuzzleActivity.nativeHasRedo(), "nothing to redo after a hint");
        Check.codes("after a hint");
        GenAppUtils.toasts.clear();
    }

    /**
     * A host that renders only when dirty: the board comes to rest and then needs no frame; a
     * touch and a rotation each need one, after which the board rests again. A frame asked for
     * is drawn all the same.
     */
    private static void renderOnlyWhenNeeded() throws InterruptedException {
        Check.that(TestHost.renderWhileNeeded(SETTLE_MILLIS), "the board comes to rest");
        Check.that(!EngineRenderer.nativeNeedsRender(), "a board at rest needs no frame");
        TestHost.frames(1);
        Check.that(!EngineRenderer.nativeNeedsRender(), "a frame drawn at rest changes nothing");
        EngineRenderer.nativeTouchesBegin(CANCELLED_FINGER, TestHost.WIDTH / 2f, 10);
        Check.that(EngineRenderer.nativeNeedsRender(), "a touch needs a frame");
        EngineRenderer.nativeTouchesCancel(CANCELLED_FINGER, TestHost.WIDTH / 2f, 10);
        Check.that(TestHost.renderWhileNeeded(SETTLE_MILLIS), "the board rests after the touch");
        EngineRenderer.nativeRotate(TestHost.HEIGHT, TestHost.WIDTH);
        Check.that(EngineRenderer.nativeNeedsRender(), "a rotated board needs a frame");
        Check.that(TestHost.renderWhileNeeded(SETTLE_MILLIS), "the rotated board comes to rest");
        EngineRenderer.nativeRotate(TestHost.WIDTH, TestHost.HEIGHT);
        Check.that(TestHost.renderWhileNeeded(SETTLE_MILLIS), "the board rests, turned back");
        Check.codes("while rendering only when needed");
    }

    /** The background writes the three files and stops the clock; the foreground restarts it. */
    private static void pauseAndResume(TestHost host) throws InterruptedException {
        EngineRenderer.nativeOnPause();
        Path folder = host.puzzleFolder(HEART);
        for (String file : new String[] {"save.xml", "queue.xml", "gui.xml"}) {
            Check.that(Files.isRegularFile(folder.resolve(file)),
                    file + " written in the background");
        }
        long paused = GenPuzzleActivity.nativeGetPlayTime();
        TestHost.sleep(CLOCK_WAIT_MILLIS);
        Check.equal(paused, GenPuzzleActivity.nativeGetPlayTime(), "play time in the background");
        EngineRenderer.nativeOnResume();
        TestHost.sleep(CLOCK_WAIT_MILLIS);
        TestHost.frames(1);
        Check.that(GenPuzzleActivity.nativeGetPlayTime() > paused, "the clock runs again");
        Check.codes("over pause and resume");
    }

    /** Rulers and panes start off on a fresh board and take what the host sets. */
    private static void regionCommands() {
        Check.equal(0, RgnPuzzleActivity.nativeGetRulersState(), "rulers of a fresh board");
        RgnPuzzleActivity.nativeSetRulersState(2);
        Check.equal(2, RgnPuzzleActivity.nativeGetRulersState(), "rulers state set");
        Check.that(!RgnPuzzleActivity.nativeGetPanesFreeze(), "panes of a fresh board");
        RgnPuzzleActivity.nativeSetPanesFreeze(true);
        Check.that(RgnPuzzleActivity.nativeGetPanesFreeze(), "panes frozen");
        TestHost.frames(2);
        Check.codes("over the region commands");
    }

    /** Commands without a change for the host, and the inset: the board gets the last one. */
    private static void otherCommands() {
        GenPuzzleActivity.nativeSetBottomInset(40);
        GenPuzzleActivity.nativeSetBottomInset(20);
        Check.equal(20, GenPuzzleActivity.nativeGetBottomInset(), "bottom inset");
        GenPuzzleActivity.nativeShowErrors();
        GenPuzzleActivity.nativeFixErrors();
        GenPuzzleActivity.nativeActionsShowed();
        GenPuzzleActivity.nativeSettingsChanged();
        GenPuzzleActivity.nativeShowAssistant(true);
        Check.that(!GenPuzzleActivity.nativeGetIsAutoFillOn(), "auto fill");
        Check.that(!GenPuzzleActivity.nativeGetIsAssistantHintDisplayed(), "assistant hint");
        GenPuzzleActivity.nativeGetNextMoveHintCategory();
        TestHost.frames(2);
        Check.codes("over the other commands");
    }

    /**
     * Show solution (2), then restart through a change callback that throws: the exception is
     * cleared on the native side, so nothing reaches the caller of nativeRestart and the next
     * callback arrives. The restart clears twice (the bridge, then the board view's restart),
     * so 3 comes twice.
     */
    private static void solveAndRestart() throws InterruptedException {
        GenPuzzleActivity.nativeSolve();
        Check.codes("after solve", 2);
        Check.that(GenPuzzleActivity.nativeIsSolved(), "solved");
        Check.equal(0, GenPuzzleActivity.nativeGetErrorsCount(), "errors of the solution");
        TestHost.framesFor(OVERLAY_MILLIS);
        for (String request : OVERLAY_REQUESTS) {
            Check.that(GenNativeBitmap.requests.stream().anyMatch(r -> r.startsWith(request)),
                    "the overlay asks for " + request + ": " + GenNativeBitmap.requests);
        }
        Check.codes("while the solved board turns into the overlay");
        TestHost.tap(NEXT_BUTTON_X, NEXT_BUTTON_Y);
        TestHost.tap(TestHost.WIDTH / 2f, OUTSIDE_THE_BUTTONS_Y);
        Check.equal(List.of("next", "exit"), GenPuzzleActivity.events, "the overlay's callbacks");
        GenPuzzleActivity.events.clear();
        GenPuzzleActivity.throwOnNextChange = true;
        GenPuzzleActivity.nativeRestart();
        Check.codes("after restart", 3, 3);
        Check.that(!GenPuzzleActivity.nativeIsSolved(), "restarted");
        Check.that(GenPuzzleActivity.nativeIsCleared(), "cleared by the restart");
        Check.that(!GenPuzzleActivity.nativeHasUndo(), "a restart leaves nothing to undo");
        TestHost.frames(2);
        Check.codes("after the restart's frames");
    }

    private static void rotate() {
        EngineRenderer.nativeRotate(TestHost.HEIGHT, TestHost.WIDTH);
        TestHost.frames(3);
        EngineRenderer.nativeRotate(TestHost.WIDTH, TestHost.HEIGHT);
        TestHost.frames(3);
        Check.codes("over two rotations");
    }

    /**
     * Naming another puzzle switches at once (0), its board then reports ready (5); naming it
     * again changes nothing. Its colour choice starts at colour 1.
     */
    private static void switchPuzzles(TestHost host) {
        GenPuzzleActivity.nativeSetPuzzleParams(TOADSTOOL, VOLUME, 1, 2);
        Check.codes("at the switch", 0);
        TestHost.frames(FIRST_FRAMES);
        Check.codes("once the new board is laid out", 5);
        Check.that(GenPuzzleActivity.nativeIsCleared(), "the new puzzle starts cleared");
        GenPuzzleActivity.nativeSetPuzzleParams(TOADSTOOL, VOLUME, 1, 2);
        TestHost.frames(2);
        Check.codes("naming the puzzle shown");
        Check.equal(1, RgnPuzzleActivity.nativeGetSelectedColor(), "first colour");
        RgnPuzzleActivity.nativeSetSelectedColor(3);
        Check.equal(3, RgnPuzzleActivity.nativeGetSelectedColor(), "colour chosen");
        EngineRenderer.nativeOnPause();
        Check.that(Files.isRegularFile(host.puzzleFolder(TOADSTOOL).resolve("save.xml")),
                "the new puzzle saves into its own folder");
        EngineRenderer.nativeOnResume();
    }

    /**
     * A second init (the GL context came back): the same puzzle stays, the board reloads its
     * display at once (5), then the init reports the puzzle (0).
     */
    private static void loseTheContext() {
        EngineRenderer.nativeInit(TestHost.WIDTH, TestHost.HEIGHT);
        Check.codes("at the second init", 5, 0);
        TestHost.frames(FIRST_FRAMES);
        Check.codes("after the second init's frames");
        Check.that(GenPuzzleActivity.nativeIsCleared(), "the same puzzle, untouched");
    }
}
