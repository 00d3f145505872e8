separate (Util)
procedure Run is
begin
   null;
end Run;
