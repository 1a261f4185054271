package jnitest;

import com.vantorgames.generic.GenPuzzleActivity;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** The checks of the JVM tests: each failure stops the run with what was expected. */
final class Check {
    private Check() {}

    static void that(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }

    static void equal(Object expected, Object actual, String what) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError(what + ": expected " + expected + ", got " + actual);
        }
    }

    /** The change codes received since the last look are exactly these, in this order. */
    static void codes(String when, Integer... expected) {
        List<Integer> received = new ArrayList<>(GenPuzzleActivity.changeCodes);
        GenPuzzleActivity.changeCodes.clear();
        equal(List.of(expected), received, "change codes " + when);
    }
}
