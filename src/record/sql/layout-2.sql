-- The player's calendar day of every row, and tallies per day that the progress report reads
-- instead of every row: a year of play is half a million rows, but a few hundred thousand tally
-- rows at most, in the order the report adds them up. Triggers keep the tallies as rows come in.
ALTER TABLE characters ADD COLUMN local_day INTEGER NOT NULL DEFAULT 0;  -- days since 1970-01-01
UPDATE characters SET local_day = CAST(
    julianday(ended_at / 1000, 'unixepoch', 'localtime') - julianday('1970-01-01') AS INTEGER);
CREATE INDEX characters_by_day ON characters (local_day);

-- Every save and loss, as the game's counters count them.
CREATE TABLE day_tallies (
    local_day INTEGER PRIMARY KEY,
    saved INTEGER NOT NULL,
    lost INTEGER NOT NULL
);
-- Sums the child saw end: not replaced, not fallen hidden, and judged by the sum itself (a
-- subtrahend raised above a falling number sends it to ghost 0, which is no sum).
CREATE TABLE sum_tallies (
    mode INTEGER NOT NULL,
    number INTEGER NOT NULL,
    operand INTEGER NOT NULL,
    answer INTEGER NOT NULL,
    local_day INTEGER NOT NULL,
    played INTEGER NOT NULL,
    missed INTEGER NOT NULL,
    PRIMARY KEY (mode, number, operand, answer, local_day)
) WITHOUT ROWID;
-- Of those, the ones missed after steering, by the ghost the child steered them onto.
CREATE TABLE answer_tallies (
    mode INTEGER NOT NULL,
    number INTEGER NOT NULL,
    operand INTEGER NOT NULL,
    answer INTEGER NOT NULL,
    ghost INTEGER NOT NULL,
    local_day INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (mode, number, operand, answer, ghost, local_day)
) WITHOUT ROWID;

INSERT INTO day_tallies
    SELECT local_day, SUM(outcome = 0), SUM(outcome <> 0) FROM characters
    WHERE outcome IN (0, 1, 2) GROUP BY local_day;
INSERT INTO sum_tallies
    SELECT mode, number, operand, answer, local_day, COUNT(*), SUM(outcome <> 0) FROM characters
    WHERE seen = 1 AND outcome IN (0, 1, 2)
        AND answer = number + CASE mode WHEN 0 THEN operand ELSE -operand END
    GROUP BY mode, number, operand, answer, local_day;
INSERT INTO answer_tallies
    SELECT mode, number, operand, answer, ghost_passed, local_day, COUNT(*) FROM characters
    WHERE seen = 1 AND outcome = 1 AND ghost_passed IS NOT NULL
        AND answer = number + CASE mode WHEN 0 THEN operand ELSE -operand END
    GROUP BY mode, number, operand, answer, ghost_passed, local_day;

-- The same three tallies, one row at a time.
CREATE TRIGGER tally_day AFTER INSERT ON characters WHEN NEW.outcome IN (0, 1, 2)
BEGIN
    INSERT INTO day_tallies VALUES (NEW.local_day, NEW.outcome = 0, NEW.outcome <> 0)
        ON CONFLICT (local_day) DO UPDATE
        SET saved = saved + excluded.saved, lost = lost + excluded.lost;
END;
CREATE TRIGGER tally_sum AFTER INSERT ON characters
    WHEN NEW.seen = 1 AND NEW.outcome IN (0, 1, 2)
        AND NEW.answer = NEW.number + CASE NEW.mode WHEN 0 THEN NEW.operand ELSE -NEW.operand END
BEGIN
    INSERT INTO sum_tallies
        VALUES (NEW.mode, NEW.number, NEW.operand, NEW.answer, NEW.local_day, 1, NEW.outcome <> 0)
        ON CONFLICT DO UPDATE SET played = played + 1, missed = missed + excluded.missed;
    INSERT INTO answer_tallies
        SELECT NEW.mode, NEW.number, NEW.operand, NEW.answer, NEW.ghost_passed, NEW.local_day, 1
        WHERE NEW.outcome = 1 AND NEW.ghost_passed IS NOT NULL
        ON CONFLICT DO UPDATE SET times = times + 1;
END;
PRAGMA user_version = 2;
