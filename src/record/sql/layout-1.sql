-- The record's first layout: one row per character that fell. Every file starts here and is
-- brought up to the program's layout by the files that follow (layout-2.sql, ...).
CREATE TABLE characters (
    id INTEGER PRIMARY KEY,
    ended_at INTEGER NOT NULL,  -- when its fall ended: milliseconds since 1970, UTC
    mode INTEGER NOT NULL,      -- 0 addition, 1 subtraction
    operand INTEGER NOT NULL,   -- the addend or subtrahend it was judged against
    number INTEGER NOT NULL,    -- the character's number
    answer INTEGER NOT NULL,    -- the ghost that would have caught it
    outcome INTEGER NOT NULL,   -- 0 saved, 1 missed, 2 never steered, 3 replaced
    ghost_passed INTEGER,       -- the ghost it sank through: the child's answer
    steered INTEGER NOT NULL,   -- 1 when an arrow key moved it
    seen INTEGER NOT NULL,      -- 0 when it fell hidden
    flight_ms INTEGER NOT NULL  -- from the start of its fall to its end
);
PRAGMA user_version = 1;
