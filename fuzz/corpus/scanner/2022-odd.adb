X : T := (for I in 1 .. 10 => I) @ [1, 2] "unterminated
