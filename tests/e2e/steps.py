"""The steps of an end-to-end run: each is begun, then passes with a line
saying what held, or fails the run with a line saying what did not; the run
ends with the count of steps passed and failed."""


class Failure(Exception):
    """What a step waited for and did not see."""


class Steps:
    def __init__(self, name):
        self.name = name
        self.step = 0
        self.passed = 0

    def note(self, text):
        print("%s: %s" % (self.name, text), flush=True)

    def begin(self):
        self.step += 1

    def ok(self, text):
        self.passed += 1
        self.note("step %d ok: %s" % (self.step, text))

    def run(self, body, errors, on_failure=lambda: None, cleanup=lambda: None):
        """Runs body; one of errors fails the step under way. Returns the exit
        status: 1 when a step failed."""
        failed = 0
        try:
            body()
        except (Failure,) + errors as error:
            failed = 1
            self.note("step %d FAILED: %s" % (self.step, error))
            on_failure()
        finally:
            cleanup()
        self.note("%d passed, %d failed" % (self.passed, failed))
        return failed
