package com.orvane.quenfall;

import java.io.IOException;
import java.math.BigDecimal;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * A strict reader of JSON text, enough for the few values that the Java part reads out of a reply. The whole text must
 * be one value; anything else, however close, is {@link Malformed}. Objects become maps in their order, arrays lists,
 * numbers {@link BigDecimal}, and null is null.
 */
final class Json {
    /** Far deeper than any reply; a hostile text must not exhaust the stack. */
    static final int MOST_DEPTH = 256;
    /** Reading a number costs the square of its length. */
    private static final int MOST_NUMBER_LENGTH = 400;

    /** The text is not JSON. */
    static final class Malformed extends IOException {
        private static final long serialVersionUID = 1L;

        Malformed(String what, int offset) {
            super(what + " at offset " + offset);
        }
    }

    private final String text;
    private int at;

    private Json(String text) {
        this.text = text;
    }

    /** The members of a text that is one JSON object. */
    static Map<String, Object> readObject(String text) throws Malformed {
        Json reader = new Json(text);
        reader.skipBlanks();
        if (!reader.isAt('{')) {
            throw reader.malformed("not an object");
        }
        Map<String, Object> members = reader.object(1);
        reader.skipBlanks();
        if (reader.at < text.length()) {
            throw reader.malformed("more after the object");
        }
        return members;
    }

    /** A scalar as the game reads it: a text as it is, a number in decimal, true and false as 1 and 0, null as 0. */
    static String scalarText(Object value) {
        if (value == null) {
            return "0";
        }
        if (value instanceof Boolean flag) {
            return flag ? "1" : "0";
        }
        if (value instanceof BigDecimal number) {
            BigDecimal whole = number.stripTrailingZeros();
            // At most 19 digits, so that a huge exponent is never written out digit by digit.
            boolean fits = whole.scale() <= 0 && whole.precision() - whole.scale() <= 19;
            return fits ? whole.toBigInteger().toString() : number.toString();
        }
        return value instanceof String string ? string : "";
    }

    private Object value(int depth) throws Malformed {
        skipBlanks();
        if (at >= text.length()) {
            throw malformed("no value");
        }
        return switch (text.charAt(at)) {
            case '{' -> object(depth + 1);
            case '[' -> array(depth + 1);
            case '"' -> string();
            case 't' -> literal("true", Boolean.TRUE);
            case 'f' -> literal("false", Boolean.FALSE);
            case 'n' -> literal("null", null);
            default -> number();
        };
    }

    private Map<String, Object> object(int depth) throws Malformed {
        enter(depth);
        Map<String, Object> members = new LinkedHashMap<>();
        if (takeAfterBlanks('}')) {
            return members;
        }
        do {
            skipBlanks();
            if (!isAt('"')) {
                throw malformed("no key");
            }
            String key = string();
            if (!takeAfterBlanks(':')) {
                throw malformed("no colon");
            }
            // The last of two equal keys counts, as it does for the game.
            members.put(key, value(depth));
        } while (takeAfterBlanks(','));
        if (!takeAfterBlanks('}')) {
            throw malformed("an unfinished object");
        }
        return members;
    }

    private List<Object> array(int depth) throws Malformed {
        enter(depth);
        List<Object> items = new ArrayList<>();
        if (takeAfterBlanks(']')) {
            return items;
        }
        do {
            items.add(value(depth));
        } while (takeAfterBlanks(','));
        if (!takeAfterBlanks(']')) {
            throw malformed("an unfinished array");
        }
        return items;
    }

    /** Steps over the opening bracket. */
    private void enter(int depth) throws Malformed {
        if (depth > MOST_DEPTH) {
            throw malformed("nested too deeply");
        }
        ++at;
    }

    private String string() throws Malformed {
        ++at;
        StringBuilder result = new StringBuilder();
        while (true) {
            if (at >= text.length()) {
                throw malformed("an unfinished text");
            }
            char next = text.charAt(at++);
            if (next == '"') {
                return result.toString();
            }
            if (next < 0x20) {
                throw malformed("a control character in a text");
            }
            result.append(next == '\\' ? escaped() : next);
        }
    }

    private char escaped() throws Malformed {
        if (at >= text.length()) {
            throw malformed("an unfinished text");
        }
        char code = text.charAt(at++);
        return switch (code) {
            case '"', '\\', '/' -> code;
            case 'b' -> '\b';
            case 'f' -> '\f';
            case 'n' -> '\n';
            case 'r' -> '\r';
            case 't' -> '\t';
            case 'u' -> unit();
            default -> throw malformed("an unknown escape");
        };
    }

    /** The four hexadecimal digits of a UTF-16 unit. */
    private char unit() throws Malformed {
        int unit = 0;
        for (int digit = 0; digit < 4; ++digit) {
            char next = at < text.length() ? text.charAt(at++) : '\0';
            // Only ASCII, though the library also knows the digits of other scripts.
            int value = next < 0x80 ? Character.digit(next, 16) : -1;
            if (value < 0) {
                throw malformed("a bad \\u escape");
            }
            unit = unit * 16 + value;
        }
        return (char) unit;
    }

    private Object literal(String word, Object value) throws Malformed {
        if (!text.startsWith(word, at)) {
            throw malformed("an unknown word");
        }
        at += word.length();
        return value;
    }

    private BigDecimal number() throws Malformed {
        int start = at;
        take('-');
        if (!take('0') && !digits()) {
            throw malformed("no value");
        }
        if (take('.') && !digits()) {
            throw malformed("a number without its fraction");
        }
        if (take('e') || take('E')) {
            if (!take('+')) {
                take('-');
            }
            if (!digits()) {
                throw malformed("a number without its exponent");
            }
        }
        if (at - start > MOST_NUMBER_LENGTH) {
            throw malformed("a number too long");
        }
        try {
            return new BigDecimal(text.substring(start, at));
        } catch (NumberFormatException outOfRange) {
            throw malformed("a number out of range");
        }
    }

    private boolean digits() {
        int start = at;
        while (at < text.length() && text.charAt(at) >= '0' && text.charAt(at) <= '9') {
            ++at;
        }
        return at > start;
    }

    private void skipBlanks() {
        while (at < text.length() && " \t\n\r".indexOf(text.charAt(at)) >= 0) {
            ++at;
        }
    }

    private boolean isAt(char wanted) {
        return at < text.length() && text.charAt(at) == wanted;
    }

    private boolean take(char wanted) {
        if (!isAt(wanted)) {
            return false;
        }
        ++at;
        return true;
    }

    private boolean takeAfterBlanks(char wanted) {
        skipBlanks();
        return take(wanted);
    }

    private Malformed malformed(String what) {
        return new Malformed(what, at);
    }
}
