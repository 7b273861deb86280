#pragma once

namespace ov {

class UserPrompts;

// The one question a page asks before an action of the user's would throw work away: a job
// that still runs (it would be stopped as a user's cancel stops it), and the Audio Editor's
// edits since its last kept export. Both together make one question, not two; nothing is
// asked when nothing would be lost.
class DiscardQuestion
{
public:
    // True when nothing would be lost or the user chose to lose it; false when they went
    // back, and then the caller leaves everything as it is.
    static bool ask(UserPrompts& prompts, bool jobRunning, bool unsavedEdits = false);
};

} // namespace ov
