-- How long the child takes to decide, and the characters never steered, apart.
-- answer_ms: from the moment the child could see the character to the first arrow key that moved
-- it towards where it ended; nothing when no key did, and for every row kept before this layout
-- (the record did not know it then).
ALTER TABLE characters ADD COLUMN answer_ms INTEGER;

-- Each day's characters that fell without a single key moving them: lost, but no answer.
-- Counted in one grouped pass over the rows: a count per tally row would look each day up
-- through the profile's index, every row of the child each time (15 s for a year of play,
-- against 0.05 s so).
ALTER TABLE day_tallies ADD COLUMN never_steered INTEGER NOT NULL DEFAULT 0;
UPDATE day_tallies SET never_steered = never.n
    FROM (SELECT profile, local_day, COUNT(*) AS n FROM characters WHERE outcome = 2
          GROUP BY profile, local_day) AS never
    WHERE never.profile = day_tallies.profile AND never.local_day = day_tallies.local_day;

-- The answer times of the sums the sum tallies count, per child and day, in tenths of a second
-- (the last, 600, holds a minute and more): enough for a median per week without reading rows.
CREATE TABLE answer_time_tallies (
    profile INTEGER NOT NULL,
    local_day INTEGER NOT NULL,
    tenths INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (profile, local_day, tenths)
) WITHOUT ROWID;

DROP TRIGGER tally_day;
CREATE TRIGGER tally_day AFTER INSERT ON characters WHEN NEW.outcome IN (0, 1, 2)
BEGIN
    INSERT INTO day_tallies
        VALUES (NEW.profile, NEW.local_day, NEW.outcome = 0, NEW.outcome <> 0, NEW.outcome = 2)
        ON CONFLICT (profile, local_day) DO UPDATE
        SET saved = saved + excluded.saved, lost = lost + excluded.lost,
            never_steered = never_steered + excluded.never_steered;
END;
CREATE TRIGGER tally_answer_time AFTER INSERT ON characters
    WHEN NEW.seen = 1 AND NEW.outcome IN (0, 1) AND NEW.answer_ms IS NOT NULL
        AND NEW.answer = NEW.number + CASE NEW.mode WHEN 0 THEN NEW.operand ELSE -NEW.operand END
BEGIN
    INSERT INTO answer_time_tallies
        VALUES (NEW.profile, NEW.local_day, min(600, max(0, NEW.answer_ms / 100)), 1)
        ON CONFLICT DO UPDATE SET times = times + 1;
END;
PRAGMA user_version = 5;
