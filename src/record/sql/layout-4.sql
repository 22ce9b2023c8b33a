-- A character the child never steered is no answer: it was lost, and its day counts it lost, but
-- it says nothing of how well the child knows its sum. The sum tallies take only the characters
-- saved or missed after steering; the ones already kept are counted again from the rows, which
-- stay as they were.
DROP TRIGGER tally_sum;

DELETE FROM sum_tallies;
INSERT INTO sum_tallies
    SELECT profile, mode, number, operand, answer, local_day, COUNT(*), SUM(outcome = 1)
    FROM characters
    WHERE seen = 1 AND outcome IN (0, 1)
        AND answer = number + CASE mode WHEN 0 THEN operand ELSE -operand END
    GROUP BY profile, mode, number, operand, answer, local_day;

CREATE TRIGGER tally_sum AFTER INSERT ON characters
    WHEN NEW.seen = 1 AND NEW.outcome IN (0, 1)
        AND NEW.answer = NEW.number + CASE NEW.mode WHEN 0 THEN NEW.operand ELSE -NEW.operand END
BEGIN
    INSERT INTO sum_tallies
        VALUES (NEW.profile, NEW.mode, NEW.number, NEW.operand, NEW.answer, NEW.local_day, 1,
                NEW.outcome = 1)
        ON CONFLICT DO UPDATE SET played = played + 1, missed = missed + excluded.missed;
    INSERT INTO answer_tallies
        SELECT NEW.profile, NEW.mode, NEW.number, NEW.operand, NEW.answer, NEW.ghost_passed,
               NEW.local_day, 1
        WHERE NEW.outcome = 1 AND NEW.ghost_passed IS NOT NULL
        ON CONFLICT DO UPDATE SET times = times + 1;
END;
PRAGMA user_version = 4;
