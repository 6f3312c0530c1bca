// The working values of the drawing of events: beam and triplet groups in progress.
#pragma once

struct EventDrawState {};
