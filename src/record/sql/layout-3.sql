-- Profiles: one per child who plays on this machine, each row of the record and each tally kept
-- under its child. Every row from before goes to the first profile; the rows themselves are not
-- rewritten (a column added with a default costs no row), only the tallies are copied once, into
-- tables keyed by profile first.
CREATE TABLE profiles (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '',
    picture INTEGER NOT NULL DEFAULT 0  -- which of the game's pictures stands for the child
);
INSERT INTO profiles (id, name, picture) VALUES (1, '', 0);
ALTER TABLE characters ADD COLUMN profile INTEGER NOT NULL DEFAULT 1;
-- A child's latest rows, read for the practice history, and a child's rows, to remove them.
CREATE INDEX characters_by_profile ON characters (profile);

DROP TRIGGER tally_day;
DROP TRIGGER tally_sum;

CREATE TABLE day_tallies_by_profile (
    profile INTEGER NOT NULL DEFAULT 1,
    local_day INTEGER NOT NULL,
    saved INTEGER NOT NULL,
    lost INTEGER NOT NULL,
    PRIMARY KEY (profile, local_day)
) WITHOUT ROWID;
INSERT INTO day_tallies_by_profile SELECT 1, local_day, saved, lost FROM day_tallies;
DROP TABLE day_tallies;
ALTER TABLE day_tallies_by_profile RENAME TO day_tallies;

CREATE TABLE sum_tallies_by_profile (
    profile INTEGER NOT NULL DEFAULT 1,
    mode INTEGER NOT NULL,
    number INTEGER NOT NULL,
    operand INTEGER NOT NULL,
    answer INTEGER NOT NULL,
    local_day INTEGER NOT NULL,
    played INTEGER NOT NULL,
    missed INTEGER NOT NULL,
    PRIMARY KEY (profile, mode, number, operand, answer, local_day)
) WITHOUT ROWID;
INSERT INTO sum_tallies_by_profile
    SELECT 1, mode, number, operand, answer, local_day, played, missed FROM sum_tallies;
DROP TABLE sum_tallies;
ALTER TABLE sum_tallies_by_profile RENAME TO sum_tallies;

CREATE TABLE answer_tallies_by_profile (
    profile INTEGER NOT NULL DEFAULT 1,
    mode INTEGER NOT NULL,
    number INTEGER NOT NULL,
    operand INTEGER NOT NULL,
    answer INTEGER NOT NULL,
    ghost INTEGER NOT NULL,
    local_day INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (profile, mode, number, operand, answer, ghost, local_day)
) WITHOUT ROWID;
INSERT INTO answer_tallies_by_profile
    SELECT 1, mode, number, operand, answer, ghost, local_day, times FROM answer_tallies;
DROP TABLE answer_tallies;
ALTER TABLE answer_tallies_by_profile RENAME TO answer_tallies;

-- The tallies of layout 2, one row at a time, each under the row's profile.
CREATE TRIGGER tally_day AFTER INSERT ON characters WHEN NEW.outcome IN (0, 1, 2)
BEGIN
    INSERT INTO day_tallies
        VALUES (NEW.profile, NEW.local_day, NEW.outcome = 0, NEW.outcome <> 0)
        ON CONFLICT (profile, local_day) DO UPDATE
        SET saved = saved + excluded.saved, lost = lost + excluded.lost;
END;
CREATE TRIGGER tally_sum AFTER INSERT ON characters
    WHEN NEW.seen = 1 AND NEW.outcome IN (0, 1, 2)
        AND NEW.answer = NEW.number + CASE NEW.mode WHEN 0 THEN NEW.operand ELSE -NEW.operand END
BEGIN
    INSERT INTO sum_tallies
        VALUES (NEW.profile, NEW.mode, NEW.number, NEW.operand, NEW.answer, NEW.local_day, 1,
                NEW.outcome <> 0)
        ON CONFLICT DO UPDATE SET played = played + 1, missed = missed + excluded.missed;
    INSERT INTO answer_tallies
        SELECT NEW.profile, NEW.mode, NEW.number, NEW.operand, NEW.answer, NEW.ghost_passed,
               NEW.local_day, 1
        WHERE NEW.outcome = 1 AND NEW.ghost_passed IS NOT NULL
        ON CONFLICT DO UPDATE SET times = times + 1;
END;
PRAGMA user_version = 3;
