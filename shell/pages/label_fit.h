#pragma once
// Two labels that read as one line, such as a question counter's number and
// its "of 5": the second is kept clear of the text of the first, since the
// stand-in faces are wider than the ones the places were chosen for.

namespace forms {
class Form;
class Label;
}  // namespace forms

namespace shell {

// Where the text of `label` ends, in the scale of `form` (the label's
// form): its caption's width measured in its font, placed as its alignment
// places it in the label's box.
double LabelTextRight(const forms::Form& form, const forms::Label& label);

// A label whose box is lower than a line of its font grows upward by the
// difference: its text's foot stays where it was (on the line drawn under
// it) and its letters are no longer cut at the box's bottom.
void KeepLineHeight(const forms::Form& form, forms::Label& label);

// Moves `second` right, only as far as needed, so that its text begins one
// blank after the text of `first` ends (a caption of `second` that begins
// with a blank brings that blank itself). When `second` would then reach
// past the form's inside width, both move back left by the excess, no
// further than `first` reaching the left edge.
void KeepClearOf(const forms::Form& form, forms::Label& first, forms::Label& second);

}  // namespace shell
